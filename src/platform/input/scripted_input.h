#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/input_events.h"
#include "platform/input/input_source.h"

namespace engine {

// Input for tests and bots: each event is applied in the input phase of the frame given
// (World::time().frameCount() during that frame, 1 for the first), or of the next frame
// when that one has passed. Events of one frame apply in the order scripted.
class ScriptedInput final : public InputSource {
 public:
  ScriptedInput& Press(std::int64_t frame, glm::vec2 position);
  ScriptedInput& MoveTo(std::int64_t frame, glm::vec2 position);
  // Where the script's last press or move left the pointer.
  ScriptedInput& Release(std::int64_t frame);
  ScriptedInput& Back(std::int64_t frame) { return PressKey(frame, Key::Back); }
  ScriptedInput& PressKey(std::int64_t frame, Key key);
  ScriptedInput& Type(std::int64_t frame, std::string text);

  // Scripted events not applied yet.
  int pending() const { return static_cast<int>(events_.size()); }

  void Deliver(std::int64_t frame, Input& input) override;

 private:
  struct Scheduled {
    std::int64_t frame;
    InputEvent event;
  };

  ScriptedInput& Schedule(std::int64_t frame, InputEvent event);

  std::vector<Scheduled> events_;  // by frame, then in scripted order
  glm::vec2 lastPosition_{0};
};

}  // namespace engine
