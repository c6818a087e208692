#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

// Where engine systems (input, physics, tweens, camera offsets, drawing) plug into the frame.
// The order of a frame is written once, in World::Step.
enum class FramePhase : std::uint8_t {
  Input,         // first, before any component runs
  PhysicsStep,   // once per fixed step, after FixedUpdate: the step and its trigger callbacks
  Tweens,        // after Update and the routines
  AfterUpdates,  // after LateUpdate
  Draw,
  EndOfFrame,    // last, just before deferred destruction
};

struct HookId {
  std::uint64_t value = 0;
};

class FrameHooks {
 public:
  HookId Add(FramePhase phase, std::function<void()> hook);
  // Safe during a walk: a removed hook is not called again.
  void Remove(HookId id);
  // Calls every hook of a phase in the order added; one that throws is logged and skipped.
  void Run(FramePhase phase);

 private:
  struct Entry {
    std::uint64_t id;
    FramePhase phase;
    bool removed;
    std::function<void()> hook;
  };
  // Boxed so that a hook added during a walk cannot move the one being called.
  std::vector<std::unique_ptr<Entry>> entries_;
  std::uint64_t nextId_ = 1;
  int walking_ = 0;
  bool removed_ = false;
};

}  // namespace engine
