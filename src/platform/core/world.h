#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/callback_list.h"
#include "platform/core/frame_hooks.h"
#include "platform/core/game_object.h"
#include "platform/core/main_thread_queue.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"

namespace engine {

// Base of the engine systems a world carries (tweens, physics, input and the like).
class WorldSystem {
 public:
  virtual ~WorldSystem() = default;
};

// Everything that lives in one run of the game: the loaded scenes and their objects, the
// clocks, the per-frame callback lists, the routines and the scene build list. Main thread only.
class World {
 public:
  World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;
  ~World();

  Time& time() { return time_; }
  const Time& time() const { return time_; }
  FrameHooks& hooks() { return hooks_; }
  // Where other threads hand work to the main thread; drained at the start of every frame.
  MainThreadQueue& mainThread() { return mainThread_; }

  // Runs one frame whose wall-clock length was `realDeltaSeconds`. The order of a frame:
  // main-thread queue and pending scene load; input hooks; Start of new components; fixed
  // steps (FixedUpdate, then the physics hooks), each of fixedDeltaTime of game time; Start of
  // components created meanwhile; Update; due routines; tween hooks; LateUpdate; after-update
  // hooks; draw hooks; end-of-frame hooks; then the destruction requested during the frame.
  void Step(float realDeltaSeconds);
  // With fixed frames (headless runs), each frame first waits for the work other threads were
  // given (MainThreadQueue::BeginWork), so what a run does never depends on thread timing.
  void SetWaitsForWork(bool waits) { waitsForWork_ = waits; }

  // --- objects ---

  // A new empty object in the active scene (or under `parent`), active at once.
  GameObject& CreateGameObject(std::string name, Transform* parent = nullptr);
  // A copy of a template under `parent` (or as a root of the active scene). Awake and OnEnable
  // of its active components have run when this returns; Start runs before their first Update.
  GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
  GameObject& Instantiate(const Prefab& prefab, Transform* parent, glm::vec3 position,
                          glm::quat rotation);

  // Destruction at the end of this frame (the object is still found until then), or after
  // `delaySeconds` of game time.
  void Destroy(GameObject& object, float delaySeconds = 0);
  void Destroy(Component& component, float delaySeconds = 0);
  void DestroyImmediate(GameObject& object);
  void DestroyImmediate(Component& component);
  // Keeps a root object (and its subtree) across scene loads.
  void DontDestroyOnLoad(GameObject& object);

  // The first component of type T on an object active in the hierarchy, searching the
  // active scene, then the objects kept across loads, depth first in hierarchy order.
  template <class T>
  T* FindObjectOfType() const;

  // --- scenes ---

  // The builder fills the scene with its objects; it runs when the scene loads.
  void RegisterScene(int buildIndex, std::string name, std::function<void(World&)> build);
  // The scene becomes active at the start of the next frame: every object not kept by
  // DontDestroyOnLoad is destroyed, the new scene is built, Awake and OnEnable run for all of
  // its active objects, and only then the active-scene-changed listeners are called, before
  // any Start of the new scene. Unknown indices and names throw std::out_of_range.
  void LoadSceneAsync(int buildIndex);
  void LoadSceneAsync(std::string_view name);
  bool isLoadingScene() const { return pendingScene_.has_value(); }
  Scene& activeScene() { return *activeScene_; }
  std::uint64_t AddActiveSceneChangedListener(std::function<void(Scene& active)> listener);
  void RemoveActiveSceneChangedListener(std::uint64_t id);

  // --- application notifications ---

  // Calls OnApplicationPause(paused) of every enabled component on an active object.
  void NotifyApplicationPause(bool paused);
  // Calls OnApplicationQuit of every enabled component on an active object, once per world.
  void NotifyApplicationQuit();
  bool quitNotified() const { return quitNotified_; }

  // The world's instance of an engine system, made with T(World&) on first use and kept until
  // the world ends, after its objects are gone.
  template <class T>
  T& system();

  // --- for the engine's own parts ---

  RoutineScheduler& routines() { return routines_; }
  // Runs one lifecycle callback, logging an exception as an error naming the object, the
  // component type and the callback, so that the frame goes on with the next callback.
  template <class Call>
  void Guarded(Component& component, const char* callback, Call&& call);
  void ReportException(Component& component, const char* callback, const char* what);

 private:
  friend class Component;
  friend class GameObject;
  friend class Transform;

  struct SceneEntry {
    int buildIndex;
    std::string name;
    std::function<void(World&)> build;
  };
  struct DelayedDestroy {
    ObjectId object;  // lasting: a pooled copy given back meanwhile is still the one to destroy
    double dueTime;
  };
  struct SceneListener {
    std::uint64_t id;
    std::function<void(Scene&)> listener;
  };

  struct Pose {
    glm::vec3 position;
    glm::quat rotation;
  };
  GameObject& Build(const Prefab& prefab, Transform* parent, const Pose* pose);
  // Objects made while a scene or a template is being built stay inactive until it is done.
  void BeginConstruction();
  void EndConstruction();
  void Register(Component& component);
  void Unregister(Component& component);
  void AddToFrameLists(Component& component);
  void RunStarts();
  void RunFixedSteps();
  void LoadPendingScene();
  void RequestDestroy(ObjectId id, bool& requested, float delaySeconds);
  void FlushDestroyQueue();
  void DestroyObjectNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  template <class Visit>
  void ForEachActiveComponent(Visit&& visit);

  Time time_;
  FrameHooks hooks_;
  // By SystemSlot, so that the lookups made every frame need no hashing of type names; they
  // point into systems_.
  std::vector<WorldSystem*> systemSlots_;
  // After the hooks: systems remove their hooks when they go.
  std::unordered_map<std::type_index, std::unique_ptr<WorldSystem>> systems_;
  MainThreadQueue mainThread_;
  RoutineScheduler routines_;
  CallbackList updates_{0};
  CallbackList lateUpdates_{1};
  CallbackList fixedUpdates_{2};
  CallbackList starts_{3};

  std::unique_ptr<Scene> activeScene_;
  std::unique_ptr<Scene> keptScene_;  // objects kept by DontDestroyOnLoad
  std::vector<SceneEntry> buildList_;
  std::optional<size_t> pendingScene_;
  std::vector<SceneListener> sceneListeners_;
  std::uint64_t nextSceneListener_ = 1;

  int constructionDepth_ = 0;
  std::vector<PartRef<GameObject>> constructed_;  // lasting: a copy given back meanwhile is still built

  std::vector<ObjectId> destroyQueue_;  // lasting ids
  std::vector<DelayedDestroy> delayedDestroys_;
  bool quitNotified_ = false;
  bool waitsForWork_ = false;
};

template <class T>
T* World::FindObjectOfType() const {
  for (const Scene* scene : {activeScene_.get(), keptScene_.get()}) {
    for (int i = 0; i < scene->rootCount(); ++i) {
      if (T* found = scene->GetRoot(i).GetComponentInChildren<T>()) return found;
    }
  }
  return nullptr;
}

namespace world_detail {

std::size_t NextSystemSlot();

// A small number of its own for each system type, the same in every world.
template <class T>
std::size_t SystemSlot() {
  static const std::size_t slot = NextSystemSlot();
  return slot;
}

}  // namespace world_detail

template <class T>
T& World::system() {
  static_assert(std::is_base_of_v<WorldSystem, T>);
  const std::size_t index = world_detail::SystemSlot<T>();
  if (index < systemSlots_.size() && systemSlots_[index]) return static_cast<T&>(*systemSlots_[index]);
  auto& owned = systems_[std::type_index(typeid(T))];
  if (!owned) owned = std::make_unique<T>(*this);
  // Grown after the constructor, which may have made systems of its own.
  if (index >= systemSlots_.size()) systemSlots_.resize(index + 1, nullptr);
  systemSlots_[index] = owned.get();
  return static_cast<T&>(*owned);
}

template <class Call>
void World::Guarded(Component& component, const char* callback, Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    ReportException(component, callback, error.what());
  } catch (...) {
    ReportException(component, callback, "unknown exception");
  }
}

}  // namespace engine
