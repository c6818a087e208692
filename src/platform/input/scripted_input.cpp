/*
 * Keeps scripted events sorted by frame and hands over those that are due. The scripting calls
 * each build an event and pass it to Schedule, which inserts it in order, so Deliver can apply a
 * prefix of the list and then erase it.
 */
#include "platform/input/scripted_input.h"

#include <algorithm>

#include "platform/input/input.h"

namespace engine {

ScriptedInput& ScriptedInput::Press(std::int64_t frame, glm::vec2 position) {
  lastPosition_ = position;
  return Schedule(frame, PointerEvent{PointerAction::Down, position});
}

ScriptedInput& ScriptedInput::MoveTo(std::int64_t frame, glm::vec2 position) {
  lastPosition_ = position;
  return Schedule(frame, PointerEvent{PointerAction::Move, position});
}

ScriptedInput& ScriptedInput::Release(std::int64_t frame) {
  // The position is fixed now, from the latest Press or MoveTo call whatever its frame, so the
  // order of script calls matters.
  return Schedule(frame, PointerEvent{PointerAction::Up, lastPosition_});
}

ScriptedInput& ScriptedInput::PressKey(std::int64_t frame, Key key) { return Schedule(frame, KeyEvent{key}); }

ScriptedInput& ScriptedInput::Type(std::int64_t frame, std::string text) {
  return Schedule(frame, TextEvent{std::move(text)});
}

ScriptedInput& ScriptedInput::Schedule(std::int64_t frame, InputEvent event) {
  // upper_bound lands after entries of the same frame: with frames 1, 2, 2, 5 a new 2 goes just
  // before the 5.
  auto after = std::upper_bound(events_.begin(), events_.end(), frame,
                                [](std::int64_t f, const Scheduled& s) { return f < s.frame; });
  events_.insert(after, Scheduled{frame, std::move(event)});
  return *this;
}

void ScriptedInput::Deliver(std::int64_t frame, Input& input) {
  auto due = events_.begin();
  while (due != events_.end() && due->frame <= frame) input.Apply((due++)->event);
  events_.erase(events_.begin(), due);
}

}  // namespace engine
