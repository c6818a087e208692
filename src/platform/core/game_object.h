#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/component_cast.h"
#include "platform/core/object.h"
#include "platform/core/poolable.h"
#include "platform/core/transform.h"

namespace engine {

class Scene;
class World;

// A scene object: name, tag, layer, active flag, a Transform and its components. Created by
// World::CreateGameObject or World::Instantiate; owned by its parent, or by its scene when it is
// a root. Destroy it through the world, never with delete.
class GameObject final : public Object {
 public:
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return *tag_; }
  void SetTag(std::string tag);
  bool CompareTag(std::string_view tag) const { return *tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  World& world() const { return world_; }
  Scene& scene() const;

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Activation runs OnEnable (and the first time Awake) down the subtree; deactivation runs
  // OnDisable and ends every routine of the subtree's components.
  void SetActive(bool active);
  // True from a Destroy call until the object is really destroyed at the end of the frame.
  bool destroyRequested() const { return destroyRequested_; }

  // Constructs a component. On an object active in the hierarchy its Awake and OnEnable run
  // before this returns (after the template or scene under construction is complete, when one
  // is being built).
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    static_cast<Component&>(result).objectBytes_ = sizeof(T);
    if constexpr (std::is_base_of_v<Poolable, T>) {
      static_cast<Component&>(result).poolableOffset_ = static_cast<std::int32_t>(reinterpret_cast<char*>(static_cast<Poolable*>(&result)) -
                                                         reinterpret_cast<char*>(static_cast<Component*>(&result)));
    }
    Attach(std::move(component), Component::CallbacksOf<T>(),
           T::kKinds | (std::is_base_of_v<Poolable, T> ? kPoolableKind : 0));
    return result;
  }

  template <class T>
  T* GetComponent() const {
    for (const auto& component : components_) {
      if (T* found = As<T>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& component : components_) {
      if (T* found = As<T>(component.get())) out.push_back(found);
    }
  }

  // This object first, then its descendants depth first in child order.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* found = GetComponent<T>()) return found;
    for (int i = 0; i < transform_.childCount(); ++i) {
      if (T* found = transform_.GetChild(i).gameObject().GetComponentInChildren<T>(includeInactive)) {
        return found;
      }
    }
    return nullptr;
  }

  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents<T>(out);
    for (int i = 0; i < transform_.childCount(); ++i) {
      transform_.GetChild(i).gameObject().GetComponentsInChildren<T>(out, includeInactive);
    }
  }

  // This object first, then its ancestors.
  template <class T>
  T* GetComponentInParent() const {
    for (const Transform* at = &transform_; at; at = at->parent()) {
      if (T* found = at->gameObject().GetComponent<T>()) return found;
    }
    return nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // False while none of its components has ever been a Poolable: the pools pass it by.
  bool mayHoldPoolables() const { return heldPoolable_; }

 private:
  friend class Component;
  friend class World;
  friend class Transform;
  friend class Scene;
  friend class WakeHints;

  GameObject(World& world, Scene& scene, std::string name);

  void Attach(std::unique_ptr<Component> component, std::uint8_t callbacks, ComponentKinds kinds);

  // A tagged kind is a bit test; any other type a cached dynamic_cast.
  template <class T>
  static T* As(Component* component) {
    if constexpr (kKindOf<T> != 0) {
      static_assert((T::kKinds & kKindOf<T>) == kKindOf<T>, "a tagged type carries its bit in kKinds");
      return (component->kinds_ & kKindOf<T>) ? static_cast<T*>(component) : nullptr;
    } else {
      return ComponentCast<T>(component);
    }
  }
  // Brings activeInHierarchy in line with the flags of this object and its parents, running
  // the callbacks of every component whose state changes.
  void RefreshActivation();
  // True while the activation walk is inside `object` or below it: destroying it then would free
  // objects whose callbacks are still running.
  static bool InActivationWalk(const GameObject& object);
  void Activate(Component& component);
  // objectLeaves: the object is leaving the hierarchy, which also ends its routines.
  void Deactivate(Component& component, bool objectLeaves);
  void SetSceneRecursive(Scene& scene);

  // First, so that the values a frame reads sit at the front of the object.
  Transform transform_;
  World& world_;
  Scene* scene_;
  std::string name_;
  // Tags are few, and an army has thousands of objects: each points at its tag's one string.
  static const std::string kUntagged;
  const std::string* tag_ = &kUntagged;
  int layer_ = 0;
  std::vector<std::unique_ptr<Component>> components_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool underConstruction_ = false;
  bool destroyRequested_ = false;
  bool destroying_ = false;
  bool heldPoolable_ = false;  // a Poolable was added at some time, so it may hold one
};

template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}

}  // namespace engine
