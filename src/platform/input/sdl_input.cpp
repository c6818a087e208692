/*
 * Translates SDL events into engine pointer, key and text events and queues them through Push
 * until the next Deliver. Mouse and touch feed the same single pointer. For touch, fingerDown_ and
 * finger_ remember which finger drives it, and events from other fingers are dropped meanwhile.
 */
#include "platform/input/sdl_input.h"

#include <SDL.h>

namespace engine {
namespace {

// SDL gives touches in [0, 1] across the window the finger is on.
bool FingerPixels(const SDL_TouchFingerEvent& finger, glm::vec2& pixels) {
  SDL_Window* window = SDL_GetWindowFromID(finger.windowID);
  // Falls back to the window with mouse focus when the event's window ID finds none.
  if (!window) window = SDL_GetMouseFocus();
  if (!window) return false;
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  // A finger at x = 0.25 in a window 800 wide gives 200.
  pixels = {finger.x * static_cast<float>(width), finger.y * static_cast<float>(height)};
  return true;
}

}  // namespace

void SdlInput::FeedSdlEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return;
      Push(PointerEvent{event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up,
                        {static_cast<float>(event.button.x), static_cast<float>(event.button.y)}});
      return;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      Push(PointerEvent{PointerAction::Move,
                        {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}});
      return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const SDL_TouchFingerEvent& finger = event.tfinger;
      // The first finger claims the pointer. A second one going down meanwhile fails this test and
      // is dropped by the ID check in the next branch.
      if (event.type == SDL_FINGERDOWN && !fingerDown_) {
        fingerDown_ = true;
        finger_ = finger.fingerId;
      } else if (!fingerDown_ || finger.fingerId != finger_) {
        return;
      }
      glm::vec2 position;
      if (!FingerPixels(finger, position)) return;
      if (event.type == SDL_FINGERDOWN) {
        Push(PointerEvent{PointerAction::Down, position});
      } else if (event.type == SDL_FINGERMOTION) {
        Push(PointerEvent{PointerAction::Move, position});
      } else {
        fingerDown_ = false;
        // Up goes before Leave so that the release is recorded while the pointer still counts as
        // present.
        Push(PointerEvent{PointerAction::Up, position});
        Push(PointerEvent{PointerAction::Leave, position});
      }
      return;
    }
    case SDL_WINDOWEVENT:
      // The position is left at zero because Input puts the last seen one in its place.
      if (event.window.event == SDL_WINDOWEVENT_LEAVE) Push(PointerEvent{PointerAction::Leave, {}});
      return;
    case SDL_KEYDOWN:
      switch (event.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
          // Skipping repeats makes a held key count as one press; Backspace below lets them
          // through, so holding it keeps sending events.
          if (!event.key.repeat) Push(KeyEvent{Key::Back});
          return;
        case SDLK_BACKSPACE:
          Push(KeyEvent{Key::Backspace});
          return;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          if (!event.key.repeat) Push(KeyEvent{Key::Submit});
          return;
        default:
          return;
      }
    case SDL_TEXTINPUT:
      // The text is copied into a std::string, so the queued event does not depend on SDL's
      // buffer.
      Push(TextEvent{event.text.text});
      return;
    default:
      return;
  }
}

}  // namespace engine
