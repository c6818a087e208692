#include "platform/core/game_object.h"

#include <set>

#include "platform/core/world.h"

namespace engine {

GameObject::GameObject(World& world, Scene& scene, std::string name)
    : transform_(*this), world_(world), scene_(&scene), name_(std::move(name)) {}

const std::string GameObject::kUntagged = "Untagged";

GameObject::~GameObject() = default;

void GameObject::SetTag(std::string tag) {
  // Kept for good, in a node set so that the strings stay put; main thread only.
  static std::set<std::string> tags;
  tag_ = tag == kUntagged ? &kUntagged : &*tags.insert(std::move(tag)).first;
}

Scene& GameObject::scene() const { return *scene_; }

void GameObject::SetActive(bool active) {
  activeSelf_ = active;
  RefreshActivation();
}

void GameObject::Attach(std::unique_ptr<Component> component, std::uint8_t callbacks, ComponentKinds kinds) {
  Component& added = *component;
  added.gameObject_ = this;
  added.world_ = &world_;
  added.callbacks_ = callbacks;
  added.kinds_ = kinds;
  if (kinds & kPoolableKind) heldPoolable_ = true;
  components_.push_back(std::move(component));
  if (activeInHierarchy_) Activate(added);
}

namespace {

// The objects whose activation walk is running, outermost first; a callback may start a walk
// of its own elsewhere. Main thread only.
std::vector<const GameObject*> walking;

struct WalkingGuard {
  explicit WalkingGuard(const GameObject& object) { walking.push_back(&object); }
  ~WalkingGuard() { walking.pop_back(); }
  WalkingGuard(const WalkingGuard&) = delete;
  WalkingGuard& operator=(const WalkingGuard&) = delete;
};

}  // namespace

bool GameObject::InActivationWalk(const GameObject& object) {
  for (const GameObject* inside : walking) {
    for (const Transform* at = &inside->transform_; at; at = at->parent()) {
      if (&at->gameObject() == &object) return true;
    }
  }
  return false;
}

void GameObject::RefreshActivation() {
  const Transform* parent = transform_.parent();
  const bool parentActive = !parent || parent->gameObject().activeInHierarchy_;
  const bool active = activeSelf_ && parentActive && !underConstruction_ && !destroying_;
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  const WalkingGuard guard(*this);

  // Callbacks may add components, reparent or destroy children, or flip this object again;
  // walk by index and by handle, and stop as soon as the state changed under us.
  for (size_t i = 0; i < components_.size(); ++i) {
    if (active) {
      Activate(*components_[i]);
    } else {
      Deactivate(*components_[i], true);
    }
    if (activeInHierarchy_ != active) return;
  }
  // The children as they are now, on one stack that every level of the walk shares (main thread
  // only), so that waking a copy of thousands of objects allocates nothing per object.
  struct Pending {
    GameObject* child;
    ObjectId id;
  };
  static std::vector<Pending> pending;
  const std::size_t from = pending.size();
  transform_.children_.ForEach([&](GameObject& child) { pending.push_back({&child, child.Id()}); });
  const std::size_t to = pending.size();
  const std::uint64_t departures = Transform::departures_;
  for (std::size_t i = from; i < to; ++i) {
    // By index: the walks below push onto the stack, and may move it.
    GameObject* child = pending[i].child;
    // Once anything has left its list, a listed child may be gone or elsewhere: look it up.
    if (Transform::departures_ != departures) {
      child = static_cast<GameObject*>(Object::Find(pending[i].id));
      if (!child || child->transform_.parent_ != &transform_) continue;
    }
    child->RefreshActivation();
  }
  pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(from), pending.end());
}

void GameObject::Activate(Component& component) {
  if (!component.awoken_) {
    component.awoken_ = true;
    world_.Guarded(component, "Awake", [&] { component.Awake(); });
  }
  if (component.enabled_ && !component.enableCalled_ && activeInHierarchy_) {
    component.enableCalled_ = true;
    world_.Register(component);
    world_.Guarded(component, "OnEnable", [&] { component.OnEnable(); });
  }
}

void GameObject::Deactivate(Component& component, bool objectLeaves) {
  if (objectLeaves) ++component.routineEpoch_;
  if (!component.enableCalled_) return;
  component.enableCalled_ = false;
  world_.Unregister(component);
  world_.Guarded(component, "OnDisable", [&] { component.OnDisable(); });
}

void GameObject::SetSceneRecursive(Scene& scene) {
  scene_ = &scene;
  transform_.children_.ForEach([&](GameObject& child) { child.SetSceneRecursive(scene); });
}

}  // namespace engine
