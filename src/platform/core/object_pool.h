#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <queue>
#include <vector>

#include "platform/core/frame_hooks.h"
#include "platform/core/game_object.h"
#include "platform/core/poolable.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace engine {

class PoolMember;
class World;

// Copies of one template, handed out and taken back for reuse, so soldiers, skins and effects
// are built once rather than per use. Idle copies wait inactive under the holder, or as inactive
// roots without one. Each copy carries a small bookkeeping component (PoolMember): a give-back
// finds its record through it, and its destruction, by whoever, makes the pool forget the copy.
//
// The pool does not own its copies: they belong to their scene and outlive the pool. Destroy the
// pool before its world. Main thread only.
class ObjectPool {
 public:
  // `holder` may be null. If the holder is destroyed (its idle copies go with it), copies given
  // back later wait as inactive roots.
  ObjectPool(World& world, Prefab prefab, Transform* holder);
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;
  ~ObjectPool();

  // Hands out an idle copy, or a new one when none is idle: reparented under `parent` with its
  // root at the template's local position, rotation and scale, as a fresh Instantiate would put
  // it; then activated (Awake on first use, OnEnable); then told OnSpawned. With a null parent it
  // becomes a root of the scene it is in (the holder's, when it waited under one). Children keep
  // whatever state their last use left them in; reset that in OnSpawned. Under an inactive
  // parent, or while a scene or template is being built, OnEnable comes after OnSpawned.
  GameObject& Spawn(Transform* parent = nullptr);
  // As above, but `position` and `rotation` are world values; only the scale is the template's.
  GameObject& Spawn(Transform* parent, glm::vec3 position, glm::quat rotation);

  // Gives the copy back now: OnDespawned, deactivation, then it waits under the holder, and every
  // Ref to it or to its parts tests false from then on (PartRefs keep working). Cancels a pending
  // delayed give-back. An idle copy is left alone; an object that is not one of this
  // pool's copies throws std::invalid_argument.
  void Despawn(GameObject& object);
  // Gives back after `delaySeconds` of game time (so never while the time scale is 0), checked at
  // the end of every frame; 0 or less gives back now. While a delayed give-back is pending,
  // further ones are ignored: the first deadline stands.
  void Despawn(GameObject& object, float delaySeconds);
  // Gives back every spawned copy now; copies spawned by its callbacks meanwhile stay out.
  void DespawnAll();
  // Makes `count` more idle copies ahead of time. They stay asleep: Awake runs on first spawn.
  // Every copy made, here or by a Spawn that finds none idle, has its components told
  // PrepareAhead first.
  void Prewarm(int count);

  // Live copies only. One removed with World::Destroy leaves the counts at the end of that frame,
  // but is not handed out meanwhile.
  int SpawnedCount() const { return static_cast<int>(lists_[kSpawned].size()); }
  int IdleCount() const { return static_cast<int>(lists_[kIdle].size()); }
  // False for objects that are not this pool's copies.
  bool IsSpawned(const GameObject& object) const;

 private:
  friend class PoolMember;

  // Where a copy stands. Doomed: idle but due for destruction, listed only so that the pool can
  // let go of it in its destructor. Loose: in no list, while a give-back runs its callbacks.
  enum Status : std::uint8_t { kIdle, kSpawned, kDoomed, kLoose };

  struct DelayedGiveBack {
    double dueTime;  // game time, seconds
    std::uint64_t ticket;   // also orders equal deadlines as they were asked for
    Ref<Component> member;  // the copy's PoolMember

    bool operator>(const DelayedGiveBack& other) const {
      return dueTime != other.dueTime ? dueTime > other.dueTime : ticket > other.ticket;
    }
  };

  struct Pose {
    glm::vec3 position{0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1};
  };

  PoolMember& NextIdle();
  PoolMember& Create();
  GameObject& Activate(PoolMember& member);
  // Asks for the copies handed out next, in the order NextIdle takes them.
  void PrefetchNextCopies() const;
  void GiveBack(PoolMember& member);
  // New ids for the copy's objects and components, so that handles from its last use test false.
  static void Retire(GameObject& object, bool isRoot);
  void GiveBackDue();
  PoolMember& MemberOf(GameObject& object) const;
  void Move(PoolMember& member, Status to);
  Transform* Holder() const;

  World& world_;
  Prefab template_;  // the caller's template, plus the bookkeeping
  Pose rootPose_;    // the template root's local pose, as its build left it
  PoolMember* made_ = nullptr;  // the record of the copy being built, until Create takes it
  Ref<GameObject> holder_;
  HookId hook_;
  // One list per status but kLoose; a copy knows its slot, so moves are O(1).
  std::array<std::vector<PoolMember*>, kLoose> lists_;
  std::priority_queue<DelayedGiveBack, std::vector<DelayedGiveBack>, std::greater<>> delayed_;
  std::uint64_t nextTicket_ = 1;
};

}  // namespace engine
