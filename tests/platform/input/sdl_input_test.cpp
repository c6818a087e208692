/*
 * Checks how raw SDL events are translated into engine input. Each test builds events by hand,
 * feeds them to the SDL source and steps one frame before reading the result, so no window or
 * device is involved. The cases show which events are filtered out and which pass through.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/core/probe.h"
#include "platform/input/input.h"
#include "platform/input/sdl_input.h"

namespace engine {
namespace {

// The event is zeroed first, so unset fields are 0. The default which of 0 differs from
// SDL_TOUCH_MOUSEID and so stands for a real mouse.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = type;
  event.button.button = button;
  event.button.which = which;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event Motion(int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  event.motion.which = which;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

SDL_Event KeyDown(SDL_Keycode key, bool repeat = false) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.repeat = repeat ? 1 : 0;
  return event;
}

class SdlInputTest : public ::testing::Test {
 protected:
  World world;
  Input& input = world.system<Input>();
  SdlInput& sdl = input.AddSource<SdlInput>();
};

TEST_F(SdlInputTest, TheLeftButtonIsThePointerAndMouseEventsMadeFromTouchesAreDropped) {
  // Of the three presses, only the last is a left button from a mouse. With the touch motion
  // dropped too, a press at (10, 20) and a move to (15, 25) remain, hence two events.
  sdl.FeedSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1));
  sdl.FeedSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 2, 2, SDL_TOUCH_MOUSEID));
  sdl.FeedSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20));
  sdl.FeedSdlEvent(Motion(99, 99, SDL_TOUCH_MOUSEID));
  sdl.FeedSdlEvent(Motion(15, 25));
  testing::StepFrames(world, 1);

  EXPECT_TRUE(input.pointerDown());
  EXPECT_EQ(input.pointerPosition(), glm::vec2(15, 25));
  ASSERT_EQ(input.pointerEvents().size(), 2u);
  EXPECT_EQ(input.pointerEvents()[0].position, glm::vec2(10, 20));

  sdl.FeedSdlEvent(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 16, 26));
  SDL_Event leave{};
  leave.type = SDL_WINDOWEVENT;
  leave.window.event = SDL_WINDOWEVENT_LEAVE;
  sdl.FeedSdlEvent(leave);
  testing::StepFrames(world, 1);
  EXPECT_TRUE(input.pointerUp());
  EXPECT_FALSE(input.pointerPresent());
}

TEST_F(SdlInputTest, KeysAndTextBecomeKeyPressesAndTypedText) {
  sdl.FeedSdlEvent(KeyDown(SDLK_ESCAPE, true));  // held from an earlier frame
  sdl.FeedSdlEvent(KeyDown(SDLK_a));             // letters arrive as text input
  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  SDL_strlcpy(text.text.text, "ü", sizeof(text.text.text));
  sdl.FeedSdlEvent(text);
  sdl.FeedSdlEvent(KeyDown(SDLK_BACKSPACE, true));  // a held backspace keeps deleting
  sdl.FeedSdlEvent(KeyDown(SDLK_RETURN));
  testing::StepFrames(world, 1);

  EXPECT_FALSE(input.backDown());
  EXPECT_EQ(input.text(), "ü");
  // Four key events went in. The repeated Escape and the letter leave no entry, which leaves
  // Backspace and Submit.
  ASSERT_EQ(input.keys().size(), 2u);
  EXPECT_EQ(input.keys()[0].key, Key::Backspace);
  EXPECT_EQ(input.keys()[1].key, Key::Submit);

  // A fresh Escape counts as back. Its repeats do not, so holding the key goes back once.
  sdl.FeedSdlEvent(KeyDown(SDLK_ESCAPE));
  testing::StepFrames(world, 1);
  EXPECT_TRUE(input.backDown());
}

}  // namespace
}  // namespace engine
