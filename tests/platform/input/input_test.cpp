/*
 * Checks how events from input sources become state that holds for one frame. Tests either
 * schedule events on a scripted source by frame number, counted from 1, or push them into a queue,
 * and then step the world. Nothing shows in the input state until the next frame is stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/probe.h"
#include "platform/input/input.h"
#include "platform/input/queued_input.h"
#include "platform/input/scripted_input.h"

namespace engine {
namespace {

// Reads the input state from an Update, as game code does.
struct Reader : Component {
  // The test must set this after AddComponent and before the first frame, since Update
  // dereferences it without a check.
  Input* input = nullptr;
  std::vector<std::string> seen;
  void Update() override {
    std::string line;
    if (input->pointerDown()) line += "down ";
    if (input->pointerHeld()) line += "held ";
    if (input->pointerUp()) line += "up ";
    if (input->backDown()) line += "back ";
    line += input->text();
    seen.push_back(line);
  }
};

class InputTest : public ::testing::Test {
 protected:
  // Declaration order matters: input is a reference obtained from world, and script is a source
  // added to input.
  World world;
  Input& input = world.system<Input>();
  ScriptedInput& script = input.AddSource<ScriptedInput>();

  void Frames(int count) { testing::StepFrames(world, count); }
};

TEST_F(InputTest, PointerStateLastsOneFrameForEdgesAndUntilReleaseForHeld) {
  Reader& reader = world.CreateGameObject("reader").AddComponent<Reader>();
  reader.input = &input;
  script.Press(3, {10, 20}).MoveTo(4, {30, 40}).Release(5).Back(5).Type(6, "hé");
  Frames(6);

  // The reader adds one entry per frame. Frame 3 is both down and held, while frame 5 is up and no
  // longer held.
  EXPECT_EQ(reader.seen, (std::vector<std::string>{"", "", "down held ", "held ", "up back ", "hé"}));
  EXPECT_EQ(input.pointerPosition(), glm::vec2(30, 40));
}

TEST_F(InputTest, APressAndReleaseInOneFrameAreBothSeenInOrder) {
  script.Press(1, {5, 5}).MoveTo(1, {6, 6}).MoveTo(1, {7, 7}).Release(1);
  Frames(1);

  EXPECT_TRUE(input.pointerDown());
  EXPECT_TRUE(input.pointerUp());
  // Held describes the state at the end of the frame, so a tap within one frame sets both edges
  // but not this.
  EXPECT_FALSE(input.pointerHeld());
  ASSERT_EQ(input.pointerEvents().size(), 3u);  // the two moves merge into the last
  EXPECT_EQ(input.pointerEvents()[0].action, PointerAction::Down);
  EXPECT_EQ(input.pointerEvents()[1].action, PointerAction::Move);
  EXPECT_EQ(input.pointerEvents()[1].position, glm::vec2(7, 7));
  EXPECT_EQ(input.pointerEvents()[2].action, PointerAction::Up);
  EXPECT_EQ(input.pointerEvents()[2].position, glm::vec2(7, 7));
}

TEST_F(InputTest, ASecondPressWhileHeldAndAReleaseWhileUpAreIgnored) {
  // The release has no press to end. The press in frame 3 is dropped whole, so its position (2, 2)
  // does not move the pointer either.
  script.Release(1).Press(2, {1, 1}).Press(3, {2, 2});
  Frames(1);
  EXPECT_FALSE(input.pointerUp());
  Frames(1);
  EXPECT_TRUE(input.pointerDown());
  Frames(1);
  EXPECT_FALSE(input.pointerDown());
  EXPECT_TRUE(input.pointerEvents().empty());
  EXPECT_EQ(input.pointerPosition(), glm::vec2(1, 1));
}

TEST_F(InputTest, KeysRememberHowMuchTextCameBeforeThem) {
  // The offsets let a reader replay text and keys in order: backspace at offset 2 removes the b
  // before c arrives, giving "ac".
  script.Type(1, "ab").PressKey(1, Key::Backspace).Type(1, "c").PressKey(1, Key::Submit);
  Frames(1);

  EXPECT_EQ(input.text(), "abc");
  ASSERT_EQ(input.keys().size(), 2u);
  EXPECT_EQ(input.keys()[0].key, Key::Backspace);
  EXPECT_EQ(input.keys()[0].textOffset, 2u);
  EXPECT_EQ(input.keys()[1].key, Key::Submit);
  EXPECT_EQ(input.keys()[1].textOffset, 3u);
  EXPECT_FALSE(input.backDown());
}

TEST_F(InputTest, ScriptedEventsForAFrameThatHasPassedComeInTheNextOne) {
  Frames(3);
  // Three frames have already run, so this event waits as pending and is delivered in the fourth.
  script.Press(1, {4, 4});
  EXPECT_EQ(script.pending(), 1);
  Frames(1);
  EXPECT_TRUE(input.pointerDown());
  EXPECT_EQ(script.pending(), 0);
}

TEST_F(InputTest, TheWindowQueueIsAppliedInOrderAtTheNextFrame) {
  QueuedInput& window = input.AddSource<QueuedInput>();
  window.Push(PointerEvent{PointerAction::Down, {3, 4}});
  window.Push(TextEvent{"x"});
  window.Push(KeyEvent{Key::Back});
  window.Push(PointerEvent{PointerAction::Leave, {}});
  EXPECT_FALSE(input.pointerDown());

  Frames(1);
  EXPECT_TRUE(input.pointerDown());
  EXPECT_TRUE(input.backDown());
  EXPECT_EQ(input.text(), "x");
  EXPECT_FALSE(input.pointerPresent());
  EXPECT_EQ(input.pointerPosition(), glm::vec2(3, 4));  // leaving keeps the last position

  Frames(1);
  EXPECT_FALSE(input.pointerDown());
  // Leaving the window does not release the button, so the press lasts until an Up event arrives.
  EXPECT_TRUE(input.pointerHeld());
  EXPECT_FALSE(input.backDown());
  EXPECT_EQ(input.text(), "");
}

}  // namespace
}  // namespace engine
