/*
 * Drives a world frame by frame and takes its objects from construction through waking, Start and
 * the per-frame callbacks to destruction. Step fixes the order of all this. A component given to
 * Register waits in starts_ until RunStarts moves it to the lists that Step walks, unless it has
 * no callbacks to wait for. BeginConstruction and EndConstruction bracket a build so that objects
 * made together wake together. Destroy requests are queued by id and carried out at the end of
 * Step, while a requested scene waits in pendingScene_ for the next LoadPendingScene.
 */
#include "platform/core/world.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include "platform/core/type_name.h"
#include "platform/log/log.h"

namespace engine {

// Hands out 0, 1, 2 and so on for the whole process; the atomic counter keeps two threads from
// getting the same number.
std::size_t world_detail::NextSystemSlot() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

World::World()
    : activeScene_(std::make_unique<Scene>("Untitled", -1)),
      keptScene_(std::make_unique<Scene>("DontDestroyOnLoad", -1)) {}

// The root count is read again on every pass, since callbacks run by DestroyObjectNow can add or
// remove roots.
World::~World() {
  // Objects go first, with their OnDisable and OnDestroy; routines they own are freed after.
  for (Scene* scene : {activeScene_.get(), keptScene_.get()}) {
    while (scene->rootCount() > 0) DestroyObjectNow(scene->GetRoot(scene->rootCount() - 1));
  }
}

void World::Step(float realDeltaSeconds) {
  Time& t = time_;
  ++t.frameCount_;
  t.realtime_ += realDeltaSeconds;
  // A long frame moves the game on by at most maximumDeltaTime_. If that were 0.1 and timeScale_
  // 0.5, a frame of 0.25 s would add 0.25 to realtime_, 0.1 to unscaledTime_ and 0.05 to time_.
  const float delta = std::min(realDeltaSeconds, t.maximumDeltaTime_);
  t.unscaledDeltaTime_ = delta;
  t.unscaledTime_ += delta;
  t.deltaTime_ = delta * t.timeScale_;
  t.time_ += t.deltaTime_;

  // Longer than any worker's own timeout (downloads give up after 5 s per wait).
  if (waitsForWork_ && !mainThread_.WaitForWork(std::chrono::seconds(15))) {
    log::Warning("Work handed to another thread is late; frames go on without it");
  }
  // Drained before the scene load, so a LoadSceneAsync called by queued work takes effect in this
  // same frame.
  mainThread_.Drain();
  LoadPendingScene();
  hooks_.Run(FramePhase::Input);
  RunStarts();
  RunFixedSteps();
  RunStarts();
  updates_.Walk([this](Component& c) { Guarded(c, "Update", [&] { c.Update(); }); });
  routines_.Resume(*this);
  hooks_.Run(FramePhase::Tweens);
  lateUpdates_.Walk([this](Component& c) { Guarded(c, "LateUpdate", [&] { c.LateUpdate(); }); });
  hooks_.Run(FramePhase::AfterUpdates);
  hooks_.Run(FramePhase::Draw);
  hooks_.Run(FramePhase::EndOfFrame);
  FlushDestroyQueue();
}

void World::RunStarts() {
  starts_.Walk([this](Component& c) {
    // Taken off the list and marked as started before the callback, so a Start that throws is
    // logged once and not tried again; the component still joins the frame lists.
    starts_.Remove(c);
    c.started_ = true;
    if (c.callbacks_ & Component::kStart) Guarded(c, "Start", [&] { c.Start(); });
    // Read after Start, which may have changed it.
    if (c.enableCalled_) AddToFrameLists(c);
  });
}

void World::RunFixedSteps() {
  Time& t = time_;
  // Time left over carries to the next frame: with steps of 0.02 s, a frame of 0.05 s runs two and
  // leaves 0.01 s. The scaled delta is used, so a time scale of zero adds nothing.
  t.fixedAccumulator_ += t.deltaTime_;
  // The margin keeps a frame worth a whole number of steps from losing one to float rounding.
  const double margin = t.fixedDeltaTime_ * 1e-4;
  // fixedDeltaTime_ must be positive for this loop to end. The margin can leave the accumulator
  // slightly below zero, which the next frame's time makes up.
  while (t.fixedAccumulator_ + margin >= t.fixedDeltaTime_) {
    t.fixedAccumulator_ -= t.fixedDeltaTime_;
    t.fixedTime_ += t.fixedDeltaTime_;
    t.inFixedStep_ = true;
    fixedUpdates_.Walk([this](Component& c) { Guarded(c, "FixedUpdate", [&] { c.FixedUpdate(); }); });
    hooks_.Run(FramePhase::PhysicsStep);
    t.inFixedStep_ = false;
  }
}

// A component joins the per-frame lists only once it has started, so nothing reaches it
// before its Start. One with none of those callbacks has nothing to wait for, and the walk of
// the starts stays off it: a waking army's meshes and colliders are not read again.
void World::Register(Component& component) {
  if (component.callbacks_ == 0) component.started_ = true;
  if (component.started_) {
    AddToFrameLists(component);
  } else {
    starts_.Add(component);
  }
}

void World::AddToFrameLists(Component& component) {
  if (component.callbacks_ & Component::kUpdate) updates_.Add(component, component.updateIdle_);
  if (component.callbacks_ & Component::kLateUpdate) lateUpdates_.Add(component);
  if (component.callbacks_ & Component::kFixedUpdate) fixedUpdates_.Add(component);
}

// Takes the component off all four lists without asking which ones hold it, so Remove has to
// accept a component that is not listed.
void World::Unregister(Component& component) {
  updates_.Remove(component);
  lateUpdates_.Remove(component);
  fixedUpdates_.Remove(component);
  starts_.Remove(component);
}

void World::ReportException(Component& component, const char* callback, const char* what) {
  log::Error(std::string("Exception in ") + callback + " of " + component.name() + " (" +
             TypeName(typeid(component)) + "): " + what);
}

// --- objects ---

GameObject& World::CreateGameObject(std::string name, Transform* parent) {
  // A child joins its parent's scene, so one made under a kept object is kept too, whatever scene
  // is active.
  Scene& scene = parent ? parent->gameObject().scene() : *activeScene_;
  std::unique_ptr<GameObject> created(new GameObject(*this, scene, std::move(name)));
  GameObject& object = *created;
  if (constructionDepth_ > 0) {
    object.underConstruction_ = true;
    constructed_.emplace_back(object);
  }
  object.transform_.parent_ = parent;
  object.transform_.OwningList().Add(std::move(created));
  // One made during a construction stays inactive until EndConstruction wakes it.
  if (!object.underConstruction_) object.RefreshActivation();
  return object;
}

GameObject& World::Instantiate(const Prefab& prefab, Transform* parent) {
  return Build(prefab, parent, nullptr);
}

GameObject& World::Instantiate(const Prefab& prefab, Transform* parent, glm::vec3 position,
                               glm::quat rotation) {
  const Pose pose{position, rotation};
  return Build(prefab, parent, &pose);
}

// The pose is applied after the template's own build, which may place the root locally.
GameObject& World::Build(const Prefab& prefab, Transform* parent, const Pose* pose) {
  BeginConstruction();
  GameObject& root = CreateGameObject(prefab.name, parent);
  try {
    prefab.build(root);
  } catch (...) {
    // The half-built root goes while construction is still open, so EndConstruction does not wake
    // it. EndConstruction must run on this path as well: a depth left above zero would keep later
    // objects inactive.
    DestroyObjectNow(root);
    EndConstruction();
    throw;
  }
  // Set before EndConstruction, so that Awake and OnEnable already see the final pose.
  if (pose) root.transform().SetPositionAndRotation(pose->position, pose->rotation);
  EndConstruction();
  return root;
}

void World::BeginConstruction() { ++constructionDepth_; }

void World::EndConstruction() {
  // Only the outermost call wakes anything: a template built inside a scene's builder brings the
  // depth to 2, and its objects wait for the scene's own EndConstruction.
  if (--constructionDepth_ > 0) return;
  // The wake-up below may build copies of its own, into constructed_ again; the list's memory
  // goes back to it afterwards, so that building copy after copy allocates no list.
  std::vector<PartRef<GameObject>> built;
  built.swap(constructed_);
  // All flags are cleared before the first wake, so an Awake that reaches another object of the
  // batch does not find it still under construction.
  for (const PartRef<GameObject>& object : built) {
    if (object) object->underConstruction_ = false;
  }
  for (const PartRef<GameObject>& object : built) {
    // An earlier wake in this loop may have destroyed the object, hence the test of the handle.
    if (object) object->RefreshActivation();
  }
  if (constructed_.empty() && constructed_.capacity() < built.capacity()) {
    built.clear();
    constructed_.swap(built);
  }
}

void World::Destroy(GameObject& object, float delaySeconds) {
  RequestDestroy(object.LastingId(), object.destroyRequested_, delaySeconds);
}

void World::Destroy(Component& component, float delaySeconds) {
  RequestDestroy(component.LastingId(), component.destroyRequested_, delaySeconds);
}

void World::RequestDestroy(ObjectId id, bool& requested, float delaySeconds) {
  // A delayed request leaves the flag alone, so an immediate one made meanwhile is still queued.
  // Repeated immediate requests queue the id once. The delay counts in scaled game time: 2 s asked
  // for at time 10 is due at 12.
  if (delaySeconds > 0) {
    delayedDestroys_.push_back({id, time_.time_ + delaySeconds});
  } else if (!requested) {
    requested = true;
    destroyQueue_.push_back(id);
  }
}

void World::DestroyImmediate(GameObject& object) { DestroyObjectNow(object); }

void World::DestroyImmediate(Component& component) { DestroyComponentNow(component); }

void World::FlushDestroyQueue() {
  if (!delayedDestroys_.empty()) {
    std::erase_if(delayedDestroys_, [this](const DelayedDestroy& delayed) {
      // The predicate also moves due ids to the queue as it drops them from the delayed list. The
      // small margin keeps rounding from putting a destruction off by a frame.
      if (time_.time_ + 1e-6 < delayed.dueTime) return false;
      destroyQueue_.push_back(delayed.object);
      return true;
    });
  }
  // OnDestroy may ask for more destruction; it happens in this same flush.
  for (size_t i = 0; i < destroyQueue_.size(); ++i) {
    // Looked up only now, because an earlier entry may have taken this one along with its subtree;
    // a null result fails both casts and is passed over. The loop goes by index since the queue
    // can grow and reallocate meanwhile.
    Object* target = Object::FindLasting(destroyQueue_[i]);
    if (auto* object = dynamic_cast<GameObject*>(target)) {
      DestroyObjectNow(*object);
    } else if (auto* component = dynamic_cast<Component*>(target)) {
      DestroyComponentNow(*component);
    }
  }
  destroyQueue_.clear();
}

namespace {

// Only collects the subtree, each parent ahead of its children; the caller sets the flags.
void MarkDestroying(GameObject& object, std::vector<PartRef<GameObject>>& subtree) {
  subtree.emplace_back(object);
  for (int i = 0; i < object.transform().childCount(); ++i) {
    MarkDestroying(object.transform().GetChild(i).gameObject(), subtree);
  }
}

}  // namespace

void World::DestroyObjectNow(GameObject& object) {
  // Ends re-entry: a callback below that destroys this object or one of its descendants again
  // returns here.
  if (object.destroying_) return;
  if (GameObject::InActivationWalk(object)) {
    log::Error("Cannot destroy " + object.name() + " while it is being activated or deactivated; it goes at the end of the frame");
    Destroy(object);
    return;
  }
  // Lasting handles: a copy given back to its pool by a callback here is still destroyed.
  std::vector<PartRef<GameObject>> subtree;
  MarkDestroying(object, subtree);
  // The whole subtree is flagged before any callback runs, so the check at the top holds for every
  // object in it.
  for (const PartRef<GameObject>& each : subtree) each->destroying_ = true;
  object.RefreshActivation();  // OnDisable down the subtree
  // Walking the parent-first list backwards gives children their OnDestroy before their parents.
  for (auto it = subtree.rbegin(); it != subtree.rend(); ++it) {
    if (!*it) continue;
    // The size is read on each pass, as OnDestroy may change the component list.
    for (size_t i = 0; i < (*it)->components_.size(); ++i) {
      Component& component = *(*it)->components_[i];
      ++component.routineEpoch_;
      Unregister(component);
      if (component.awoken_) Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
    }
  }
  PartRef<GameObject> self(object);
  if (self) self->transform_.TakeFromOwner().reset();
}

void World::DestroyComponentNow(Component& component) {
  GameObject& owner = component.gameObject();
  owner.Deactivate(component, true);
  Unregister(component);
  if (component.awoken_) Guarded(component, "OnDestroy", [&] { component.OnDestroy(); });
  // Comes last, because dropping the owner's entry can end the component's life; nothing may use
  // `component` after it.
  std::erase_if(owner.components_, [&](const auto& each) { return each.get() == &component; });
}

void World::DontDestroyOnLoad(GameObject& object) {
  // Works on the root even when given a child, so the whole tree above and around that child is
  // kept.
  Transform& root = object.transform().root();
  GameObject& rootObject = root.gameObject();
  if (rootObject.scene_ == keptScene_.get()) return;
  std::unique_ptr<GameObject> moved = root.TakeFromOwner();
  rootObject.SetSceneRecursive(*keptScene_);
  keptScene_->roots_.Add(std::move(moved));
}

// --- scenes ---

void World::RegisterScene(int buildIndex, std::string name, std::function<void(World&)> build) {
  buildList_.push_back({buildIndex, std::move(name), std::move(build)});
}

void World::LoadSceneAsync(int buildIndex) {
  for (size_t i = 0; i < buildList_.size(); ++i) {
    if (buildList_[i].buildIndex == buildIndex) {
      // A second request before the load replaces the first. If entries share a build index, the
      // one registered first is taken.
      pendingScene_ = i;
      return;
    }
  }
  throw std::out_of_range("No scene with build index " + std::to_string(buildIndex));
}

void World::LoadSceneAsync(std::string_view name) {
  for (size_t i = 0; i < buildList_.size(); ++i) {
    if (buildList_[i].name == name) {
      pendingScene_ = i;
      return;
    }
  }
  throw std::out_of_range("No scene named " + std::string(name));
}

std::uint64_t World::AddActiveSceneChangedListener(std::function<void(Scene&)> listener) {
  const std::uint64_t id = nextSceneListener_++;
  sceneListeners_.push_back({id, std::move(listener)});
  return id;
}

void World::RemoveActiveSceneChangedListener(std::uint64_t id) {
  std::erase_if(sceneListeners_, [id](const SceneListener& each) { return each.id == id; });
}

void World::LoadPendingScene() {
  if (!pendingScene_) return;
  const SceneEntry& entry = buildList_[*pendingScene_];
  // Cleared before any callback runs, so a LoadSceneAsync made by an OnDestroy, the builder or a
  // listener stays pending for the next frame.
  pendingScene_.reset();

  while (activeScene_->rootCount() > 0) DestroyObjectNow(activeScene_->GetRoot(activeScene_->rootCount() - 1));
  activeScene_ = std::make_unique<Scene>(entry.name, entry.buildIndex);
  time_.levelLoadTime_ = time_.time_;

  BeginConstruction();
  try {
    entry.build(*this);
  } catch (const std::exception& error) {
    // The load goes on after a failed builder: objects it had already made stay in the scene, and
    // EndConstruction wakes them.
    log::Error("Building scene " + entry.name + " failed: " + error.what());
  }
  EndConstruction();

  // Listeners may subscribe or unsubscribe while being told.
  const std::vector<SceneListener> listeners = sceneListeners_;
  // Since this walks a copy, a listener removed by an earlier one is still called this time, and
  // one added now is first called at the next load.
  for (const SceneListener& each : listeners) {
    try {
      each.listener(*activeScene_);
    } catch (const std::exception& error) {
      log::Error("Exception in an active-scene-changed listener: " + std::string(error.what()));
    }
  }
}

// --- application notifications ---

namespace {

void CollectEnabled(GameObject& object, std::vector<Ref<Component>>& out) {
  // An inactive object ends the descent, as nothing below it can be active in the hierarchy.
  if (!object.activeInHierarchy()) return;
  for (const auto& component : object.components()) {
    if (component->isActiveAndEnabled()) out.emplace_back(*component);
  }
  for (int i = 0; i < object.transform().childCount(); ++i) {
    CollectEnabled(object.transform().GetChild(i).gameObject(), out);
  }
}

}  // namespace

template <class Visit>
void World::ForEachActiveComponent(Visit&& visit) {
  std::vector<Ref<Component>> targets;
  for (Scene* scene : {activeScene_.get(), keptScene_.get()}) {
    for (int i = 0; i < scene->rootCount(); ++i) CollectEnabled(scene->GetRoot(i), targets);
  }
  // Callbacks run only after collecting is done, so they can change the hierarchy freely; a target
  // destroyed by an earlier callback is skipped, while one merely disabled is still visited.
  for (const Ref<Component>& target : targets) {
    if (target) visit(*target);
  }
}

void World::NotifyApplicationPause(bool paused) {
  ForEachActiveComponent([&](Component& c) {
    Guarded(c, "OnApplicationPause", [&] { c.OnApplicationPause(paused); });
  });
}

void World::NotifyApplicationQuit() {
  if (quitNotified_) return;
  // Set before the callbacks, so an OnApplicationQuit that calls this again does not start a
  // second round.
  quitNotified_ = true;
  ForEachActiveComponent([&](Component& c) { Guarded(c, "OnApplicationQuit", [&] { c.OnApplicationQuit(); }); });
}

}  // namespace engine
