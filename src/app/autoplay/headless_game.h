#pragma once

#include <filesystem>
#include <functional>

#include <glm/vec2.hpp>

#include "platform/core/application.h"
#include "platform/core/world.h"
#include "platform/services/services.h"

namespace tt {

// A fresh game in this process, headless, over its own data folder and the given resources,
// its cameras and interface laid out for a window of `windowSize`. Frames are the fixed 1/60 s
// of a headless run. With `consentAnswered` the consent window stays closed, as after an earlier
// run; without it the window opens and waits for a tap.
class HeadlessGame {
 public:
  static constexpr float kFrame = 1.0f / 60;

  HeadlessGame(const std::filesystem::path& resources, const std::filesystem::path& folder, glm::ivec2 windowSize,
               bool consentAnswered);
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  engine::World& world() { return world_; }
  // Steps until `done` holds, at most `frames` frames; false when it never did.
  bool StepUntil(const std::function<bool()>& done, int frames);
  // Until the menu of "Main" shows with the remote values in (the consent window answered first).
  bool StepToMenu(int frames);

 private:
  // First, so it goes last: the event bus and the remote values flag are process-wide, and the
  // world's objects leave the bus as they go. The next game starts clean.
  struct ProcessStateReset {
    ~ProcessStateReset();
  } reset_;
  engine::World world_;
  engine::Application app_;
  engine::Services services_;
};

}  // namespace tt
