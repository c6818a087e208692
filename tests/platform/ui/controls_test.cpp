/*
 * Drives a button, a toggle and an input field with scripted input, and checks their state, their
 * events and what they show. Input is queued for a numbered frame and takes effect when that frame
 * is stepped, so a test scripts first and calls Frames afterwards; Click is the short form for a
 * press and release. Listeners collect events in vectors, which lets the tests compare both order
 * and number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using ControlTest = testing::UiTest;

TEST_F(ControlTest, AScriptedTapClicksAButtonThroughTheEventSystemInTheReleaseFrame) {
  Button& button = Panel("play", {0, -600}, {400, 150}).gameObject().AddComponent<Button>();
  std::vector<std::int64_t> clickFrames;
  button.onClick().AddListener([&] { clickFrames.push_back(world.time().frameCount()); });

  // The button spans x -200 to 200 and y -675 to -525, so the point is inside it but off its
  // centre. The click belongs to frame 4, the release, not to the press in frame 3.
  script.Press(3, Pixel({100, -620})).Release(4);
  Frames(6);
  EXPECT_EQ(clickFrames, (std::vector<std::int64_t>{4}));
}

TEST_F(ControlTest, AButtonBlendsToThePressedTintOverATenthOfASecond) {
  Image& image = Panel("button", {0, 0}, {200, 100});
  Button& button = image.gameObject().AddComponent<Button>();
  const ColorBlock& colors = button.colors();
  Frames(1);
  EXPECT_EQ(image.stateTint(), colors.normal);

  script.Press(NextFrame(), Pixel({0, 0}));
  Frames(3);  // 0.05 s
  EXPECT_EQ(button.state(), SelectionState::Pressed);
  const glm::vec4 halfway = (colors.normal + colors.pressed) * 0.5f;
  EXPECT_NEAR(glm::distance(image.stateTint(), halfway), 0, 1e-4f);
  // Six frames in all, 0.1 s, so the blend has arrived.
  Frames(3);
  EXPECT_NEAR(glm::distance(image.stateTint(), colors.pressed), 0, 1e-5f);

  // The tint is drawn: the quad's colour is the image colour times the tint.
  EXPECT_NEAR(glm::distance(ui.drawList().quads[0].color, colors.pressed), 0, 1e-5f);

  // Released, the pointer stays over the button (a mouse): highlighted.
  script.Release(NextFrame());
  Frames(6);
  EXPECT_EQ(button.state(), SelectionState::Highlighted);
  EXPECT_NEAR(glm::distance(image.stateTint(), colors.highlighted), 0, 1e-5f);

  button.SetInteractable(false);
  Frames(6);
  EXPECT_EQ(button.state(), SelectionState::Disabled);
  EXPECT_NEAR(glm::distance(image.stateTint(), colors.disabled), 0, 1e-5f);
}

TEST_F(ControlTest, AToggleFlipsOnClickAndShowsItsGraphicOnlyWhenOn) {
  Toggle& toggle = Panel("sound", {0, 0}, {100, 100}).gameObject().AddComponent<Toggle>();
  // The image covers the point clicked below. It is a child without a handler, so while it is
  // shown the press goes up to the toggle.
  Image& check = Panel("check", {0, 0}, {60, 60}, &toggle.transform());
  toggle.SetGraphic(&check);
  std::vector<bool> values;
  toggle.onValueChanged().AddListener([&](bool on) { values.push_back(on); });

  // The toggle starts on, so the first click turns it off.
  Click({0, 0});
  EXPECT_FALSE(toggle.isOn());
  EXPECT_FALSE(check.enabled());
  Click({0, 0});
  EXPECT_TRUE(check.enabled());
  // The silent setter turns the toggle off, and SetIsOn(false) then finds nothing to change.
  // Neither adds to the two values the clicks reported.
  toggle.SetIsOnWithoutNotify(false);
  toggle.SetIsOn(false);
  EXPECT_FALSE(check.enabled());
  EXPECT_EQ(values, (std::vector<bool>{false, true}));
}

class InputFieldTest : public testing::UiTest {
 protected:
  // All members, including the two vectors, exist by the time this body runs, so the listeners can
  // safely refer to them through this.
  InputFieldTest() {
    field.SetTextComponent(&shown);
    field.SetPlaceholder(&placeholder);
    field.onValueChanged().AddListener([this](const std::string& text) { changes.push_back(text); });
    field.onEndEdit().AddListener([this](const std::string& text) { ends.push_back(text); });
  }

  // Declared before the two texts, which need its transform as their parent.
  InputField& field = Panel("name", {0, 0}, {600, 100}).gameObject().AddComponent<InputField>();
  Text& shown = Element("text", {0, 0}, {580, 90}, &field.transform()).gameObject().AddComponent<Text>();
  Text& placeholder = Element("hint", {0, 0}, {580, 90}, &field.transform()).gameObject().AddComponent<Text>();
  std::vector<std::string> changes;
  std::vector<std::string> ends;
};

TEST_F(InputFieldTest, TakesTypingOnlyWhileFocusedAndInTheOrderTyped) {
  // Typed before the field has focus, so it is dropped rather than kept for later.
  script.Type(NextFrame(), "lost");
  Frames(1);
  EXPECT_EQ(field.text(), "");

  Click({0, 0});
  ASSERT_TRUE(field.isFocused());
  const std::int64_t frame = NextFrame();
  // All three inputs fall in one frame and must be applied in this order. Backspace takes away the
  // whole é, though it is two bytes in UTF-8, leaving "Zo". Each input reports one change, however
  // many characters it brings.
  script.Type(frame, "Zoé").PressKey(frame, Key::Backspace).Type(frame, "e!");
  Frames(1);
  EXPECT_EQ(field.text(), "Zoe!");
  EXPECT_EQ(shown.text(), "Zoe!");
  EXPECT_FALSE(placeholder.enabled());
  EXPECT_EQ(changes, (std::vector<std::string>{"Zoé", "Zo", "Zoe!"}));

  // No frame is stepped between the two calls, so both inputs share one. Submit ends the edit
  // first and the "x" no longer reaches the field.
  script.PressKey(NextFrame(), Key::Submit).Type(NextFrame(), "x");
  Frames(1);
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(field.text(), "Zoe!");
  EXPECT_EQ(ends, (std::vector<std::string>{"Zoe!"}));
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditAndAnEmptyTextShowsThePlaceholder) {
  Click({0, 0});
  // The text is empty again but the field still has focus: the placeholder depends on the text,
  // not on focus.
  field.Insert("a");
  field.DeleteBackward();
  EXPECT_TRUE(placeholder.enabled());

  Click({0, 0});  // on the field itself: it stays focused
  EXPECT_TRUE(ends.empty());
  // The field reaches only to y = 50, so this press is outside it. The edit ends even though
  // nothing was hit, and reports the empty text.
  Click({0, 500});
  EXPECT_FALSE(field.isFocused());
  EXPECT_EQ(ends, (std::vector<std::string>{""}));
}

}  // namespace
}  // namespace engine
