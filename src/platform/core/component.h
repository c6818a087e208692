#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "platform/core/component_kind.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace engine {

class Collider;
class GameObject;
class Poolable;
class Transform;
class WakeHints;
class World;

// Behaviour attached to a GameObject. The world calls the lifecycle methods below; override
// them publicly (the world detects which ones a type overrides and only walks those lists).
//
// Awake and OnEnable run when the object first becomes active in the hierarchy (for a new
// object or template copy: before the creating call returns); Start runs before the first
// Update; reactivation calls OnEnable again, never Awake or Start. The order between
// components is unspecified.
class Component : public Object {
 public:
  ~Component() override = default;

  // The tagged kinds this type is (see component_kind.h); subclasses inherit their base's.
  static constexpr ComponentKinds kKinds = 0;
  // This component's: its type's, and kPoolableKind for a Poolable.
  ComponentKinds kinds() const { return kinds_; }
  // This component as a Poolable, or null if it is none; no dynamic_cast.
  Poolable* poolable() {
    return (kinds_ & kPoolableKind) ? reinterpret_cast<Poolable*>(reinterpret_cast<char*>(this) + poolableOffset_)
                                    : nullptr;
  }

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // After the physics step in which one of this object's colliders starts to overlap `other`,
  // where one of the two is a trigger and one of the two objects has a Rigidbody.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // Once on each component of a pool's copy, as the copy is made and before any other callback:
  // the part of the first wake's work that needs nothing awake, done ahead, as a spawn may wake
  // thousands of copies in one frame. The copy sleeps meanwhile; build nothing that it would not.
  virtual void PrepareAhead() {}
  // Memory of its own outside the component that its wake reads (a body it keeps while asleep),
  // noted for a pool to ask for a copy ahead; only ever prefetched.
  virtual void NoteWakeMemory(WakeHints& /*hints*/) const {}

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  // Kept here, so an Update asking for the clock reads no further than its own component.
  World& world() const { return *world_; }
  const std::string& name() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object active in the hierarchy: the state in which callbacks run.
  bool isActiveAndEnabled() const { return enableCalled_; }

  template <class T>
  T* GetComponent() const;

  // Starts a routine owned by this component; it runs up to its first wait before returning.
  // On an inactive component the routine is not started and an error is logged.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  // Ends every routine of this component, as deactivation does.
  void StopAllRoutines() { ++routineEpoch_; }
  std::uint32_t routineEpoch() const { return routineEpoch_; }

  // A component whose Update has nothing to do until something happens to it says so: the frame
  // then passes it by, in its place among the others, until it wakes. Wake it before the state
  // its Update acts on can change; while idle its Update must be a no-op.
  void SetUpdateIdle(bool idle);

 protected:
  Component() = default;

 private:
  friend class GameObject;
  friend class World;
  friend class CallbackList;
  friend class WakeHints;

  enum Callback : std::uint8_t { kUpdate = 1, kLateUpdate = 2, kFixedUpdate = 4, kStart = 8 };
  static constexpr int kListCount = 4;  // Update, LateUpdate, FixedUpdate, Start

  template <class T>
  static constexpr std::uint8_t CallbacksOf();

  GameObject* gameObject_ = nullptr;
  World* world_ = nullptr;
  std::uint32_t routineEpoch_ = 0;
  int listSlot_[kListCount] = {-1, -1, -1, -1};
  std::uint8_t callbacks_ = 0;
  ComponentKinds kinds_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableCalled_ = false;
  bool destroyRequested_ = false;
  bool updateIdle_ = false;
  std::int32_t poolableOffset_ = 0;  // bytes from this Component to its Poolable, for a Poolable
  std::uint32_t objectBytes_ = 0;    // of the whole object, as added: what a wake may read of it
};

template <class T>
constexpr std::uint8_t Component::CallbacksOf() {
  std::uint8_t mask = 0;
  if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) mask |= kUpdate;
  if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) mask |= kLateUpdate;
  if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) mask |= kFixedUpdate;
  if constexpr (!std::is_same_v<decltype(&T::Start), void (Component::*)()>) mask |= kStart;
  return mask;
}

}  // namespace engine
