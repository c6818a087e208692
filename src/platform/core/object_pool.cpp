#include "platform/core/object_pool.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/wake_hints.h"
#include "platform/core/world.h"

namespace engine {

// The pool's record of one copy, kept on the copy itself.
class PoolMember final : public Component {
 public:
  explicit PoolMember(ObjectPool& owner) : pool(&owner) {}
  // Runs however the copy is destroyed, also when its Awake never ran.
  ~PoolMember() override {
    if (pool) pool->Move(*this, ObjectPool::kLoose);
  }

  WakeHints hints;  // noted when the copy is made ahead of time and each time it comes back
  ObjectPool* pool;  // null once the pool is gone
  ObjectPool::Status status = ObjectPool::kLoose;
  size_t slot = 0;           // index in the pool's list for `status`
  std::uint64_t ticket = 0;  // of the pending delayed give-back; 0: none
};

namespace {

struct Listener {
  Ref<Component> component;
  Poolable* poolable;
};

void CollectPoolables(GameObject& object, std::vector<Listener>& out) {
  if (object.mayHoldPoolables()) {
    for (const auto& component : object.components()) {
      if (Poolable* poolable = component->poolable()) out.push_back({*component, poolable});
    }
  }
  object.transform().ForEachChild([&](GameObject& child) { CollectPoolables(child, out); });
}

// Collected first, as the callbacks may add, remove or destroy components and children.
void PrepareCopy(World& world, GameObject& root) {
  static std::vector<Ref<Component>> components;  // one stack for every call: main thread only
  const std::size_t from = components.size();
  const auto collect = [&](GameObject& object, const auto& self) -> void {
    for (const auto& component : object.components()) components.emplace_back(*component);
    object.transform().ForEachChild([&](GameObject& child) { self(child, self); });
  };
  collect(root, collect);
  for (std::size_t i = from; i < components.size(); ++i) {
    if (Component* component = components[i].Get()) world.Guarded(*component, "PrepareAhead", [&] { component->PrepareAhead(); });
  }
  components.erase(components.begin() + static_cast<std::ptrdiff_t>(from), components.end());
}

// Collected first: a callback may add, remove or destroy components and children. One stack
// for every call (main thread only), as a callback may spawn or give back copies of its own.
void Notify(World& world, GameObject& root, void (Poolable::*callback)(), const char* name) {
  static std::vector<Listener> listeners;
  const std::size_t from = listeners.size();
  CollectPoolables(root, listeners);
  const std::size_t to = listeners.size();
  for (std::size_t i = from; i < to; ++i) {
    const Listener listener = listeners[i];  // the stack may move under the callback
    if (listener.component) world.Guarded(*listener.component, name, [&] { (listener.poolable->*callback)(); });
  }
  listeners.erase(listeners.begin() + static_cast<std::ptrdiff_t>(from), listeners.end());
}

}  // namespace

ObjectPool::ObjectPool(World& world, Prefab prefab, Transform* holder)
    : world_(world),
      template_{prefab.name,
                [this, build = std::move(prefab.build)](GameObject& root) {
                  build(root);
                  const Transform& transform = root.transform();
                  rootPose_ = {transform.localPosition(), transform.localRotation(), transform.localScale()};
                  made_ = &root.AddComponent<PoolMember>(*this);
                  // Made asleep; the first Spawn wakes it where it is placed.
                  root.SetActive(false);
                }},
      holder_(holder ? &holder->gameObject() : nullptr),
      hook_(world.hooks().Add(FramePhase::EndOfFrame, [this] { GiveBackDue(); })) {}

ObjectPool::~ObjectPool() {
  world_.hooks().Remove(hook_);
  for (auto& list : lists_) {
    for (PoolMember* member : list) member->pool = nullptr;
  }
}

GameObject& ObjectPool::Spawn(Transform* parent) {
  PoolMember& member = NextIdle();
  Transform& transform = member.transform();
  transform.SetParent(parent, false);
  transform.SetLocalPosition(rootPose_.position);
  transform.SetLocalRotation(rootPose_.rotation);
  transform.SetLocalScale(rootPose_.scale);
  return Activate(member);
}

GameObject& ObjectPool::Spawn(Transform* parent, glm::vec3 position, glm::quat rotation) {
  PoolMember& member = NextIdle();
  Transform& transform = member.transform();
  transform.SetParent(parent, false);
  transform.SetLocalScale(rootPose_.scale);
  transform.SetPositionAndRotation(position, rotation);
  return Activate(member);
}

void ObjectPool::Despawn(GameObject& object) {
  PoolMember& member = MemberOf(object);
  if (member.status == kSpawned) GiveBack(member);
}

void ObjectPool::Despawn(GameObject& object, float delaySeconds) {
  if (delaySeconds <= 0) {
    Despawn(object);
    return;
  }
  PoolMember& member = MemberOf(object);
  if (member.status != kSpawned || member.ticket != 0) return;
  member.ticket = nextTicket_++;
  delayed_.push({world_.time().time() + delaySeconds, member.ticket, member});
}

void ObjectPool::DespawnAll() {
  const std::vector<Ref<Component>> out(lists_[kSpawned].begin(), lists_[kSpawned].end());
  for (const Ref<Component>& each : out) {
    auto* member = static_cast<PoolMember*>(each.Get());
    if (member && member->status == kSpawned) GiveBack(*member);
  }
}

void ObjectPool::Prewarm(int count) {
  for (int i = 0; i < count; ++i) {
    PoolMember& member = Create();
    member.hints.Note(member.gameObject());
  }
}

bool ObjectPool::IsSpawned(const GameObject& object) const {
  const PoolMember* member = object.GetComponent<PoolMember>();
  return member && member->pool == this && member->status == kSpawned;
}

PoolMember& ObjectPool::NextIdle() {
  auto& idle = lists_[kIdle];
  // Copies given to World::Destroy are still there until the end of the frame; skip them.
  while (!idle.empty() && idle.back()->gameObject().destroyRequested()) Move(*idle.back(), kDoomed);
  return idle.empty() ? Create() : *idle.back();
}

PoolMember& ObjectPool::Create() {
  world_.Instantiate(template_, Holder());
  PoolMember& member = *std::exchange(made_, nullptr);
  const Ref<Component> alive(member);
  PrepareCopy(world_, member.gameObject());
  if (!alive) throw std::runtime_error("Pool " + template_.name + ": a copy was destroyed as it was prepared");
  Move(member, kIdle);
  return member;
}

GameObject& ObjectPool::Activate(PoolMember& member) {
  GameObject& object = member.gameObject();
  Move(member, kSpawned);
  PrefetchNextCopies();
  const Ref<Component> alive(member);
  object.SetActive(true);
  // OnEnable may have given the copy back or destroyed it already.
  if (alive && member.status == kSpawned) Notify(world_, object, &Poolable::OnSpawned, "OnSpawned");
  return object;
}

void ObjectPool::GiveBack(PoolMember& member) {
  GameObject& object = member.gameObject();
  member.ticket = 0;
  Move(member, kLoose);  // neither spawned nor to be handed out while the callbacks run
  const Ref<Component> alive(member);
  Notify(world_, object, &Poolable::OnDespawned, "OnDespawned");
  if (!alive) return;
  object.SetActive(false);
  if (!alive) return;
  Move(member, kIdle);
  object.transform().SetParent(Holder(), false);
  Retire(object, true);
  member.hints.Note(object);
}

// Waking a copy takes far longer than memory takes to answer, so a copy ahead is enough; the
// copies behind it are asked for in steps, each needing what the step before brought in.
void ObjectPool::PrefetchNextCopies() const {
  const auto& idle = lists_[kIdle];
  const std::size_t count = idle.size();
  if (count >= 3) {
    const char* record = reinterpret_cast<const char*>(idle[count - 3]);
    for (std::size_t at = 0; at < sizeof(PoolMember); at += 64) __builtin_prefetch(record + at);
  }
  if (count >= 2) idle[count - 2]->hints.PrefetchNotes();
  if (count >= 1) idle[count - 1]->hints.Prefetch();
}

// Copies of other pools below this one keep their ids: their own pools give them new ones.
void ObjectPool::Retire(GameObject& object, bool isRoot) {
  if (!isRoot && object.GetComponent<PoolMember>()) return;
  object.Retire();
  for (const auto& component : object.components()) component->Retire();
  Transform& transform = object.transform();
  for (int i = 0; i < transform.childCount(); ++i) Retire(transform.GetChild(i).gameObject(), false);
}

void ObjectPool::GiveBackDue() {
  // The same margin as delayed destruction, so that a delay of whole frames is not lost to rounding.
  const double now = world_.time().time() + 1e-6;
  while (!delayed_.empty() && delayed_.top().dueTime <= now) {
    const DelayedGiveBack due = delayed_.top();
    delayed_.pop();
    // A stale entry: the copy was given back meanwhile, maybe spawned again, or destroyed.
    auto* member = static_cast<PoolMember*>(due.member.Get());
    if (member && member->ticket == due.ticket && member->status == kSpawned) GiveBack(*member);
  }
}

PoolMember& ObjectPool::MemberOf(GameObject& object) const {
  PoolMember* member = object.GetComponent<PoolMember>();
  if (!member || member->pool != this) {
    throw std::invalid_argument("Cannot give back " + object.name() + ": it is not a copy from the pool of " +
                                template_.name);
  }
  return *member;
}

void ObjectPool::Move(PoolMember& member, Status to) {
  if (member.status != kLoose) {
    auto& from = lists_[member.status];
    PoolMember* last = from.back();
    from[member.slot] = last;
    last->slot = member.slot;
    from.pop_back();
  }
  member.status = to;
  if (to != kLoose) {
    member.slot = lists_[to].size();
    lists_[to].push_back(&member);
  }
}

Transform* ObjectPool::Holder() const {
  GameObject* holder = holder_.Get();
  return holder ? &holder->transform() : nullptr;
}

}  // namespace engine
