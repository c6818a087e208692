/*
 * Checks where ButtonTapPoint tells the bot to tap, and that it gives no point when a player's
 * press would not reach the button. The screens are built from live UI elements and stepped by a
 * frame before each query, so activity, input settings and covering elements all take part.
 */
#include "app/autoplay/button_finder.h"

#include <functional>

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_fixture.h"

namespace tt {
namespace {

class ButtonFinderTest : public engine::testing::UiTest {
 protected:
  // A screen root holding, as the screens build theirs, an object "Ok" whose face inside it
  // carries the Button: 200 x 100 canvas units at `at`.
  engine::GameObject& Screen(glm::vec2 at) {
    engine::GameObject& screen = Element("Screen", {0, 0}, {1080, 1920}).gameObject();
    engine::GameObject& ok = Element("Ok", at, {200, 100}, &screen.transform()).gameObject();
    // The Button sits on the child, not on the object that bears the name, so a search has to look
    // below "Ok" to find it.
    Panel("Face", {0, 0}, {200, 100}, &ok.transform()).gameObject().AddComponent<engine::Button>();
    return screen;
  }
  static engine::GameObject& Face(engine::GameObject& screen) {
    return screen.transform().Find("Ok/Face")->gameObject();
  }
};

TEST_F(ButtonFinderTest, TheMiddleOfTheShownButtonOfThatName) {
  engine::GameObject& screen = Screen({100, -300});
  // A hidden namesake first: only what is shown counts.
  engine::GameObject& hidden = Element("Ok", {-300, 500}, {200, 100}, &screen.transform()).gameObject();
  // Placed ahead of the shown one, so a search that took the first match by name would return the
  // wrong place.
  hidden.transform().SetAsFirstSibling();
  hidden.AddComponent<engine::Image>();
  hidden.AddComponent<engine::Button>();
  hidden.SetActive(false);
  Frames(1);
  const std::optional<glm::vec2> point = ButtonTapPoint(screen, "Ok");
  ASSERT_TRUE(point);
  // The point is expected in pixels, while elements are placed in canvas units; Pixel converts,
  // and half a pixel is left for rounding.
  EXPECT_NEAR(point->x, Pixel({100, -300}).x, 0.5f);
  EXPECT_NEAR(point->y, Pixel({100, -300}).y, 0.5f);
  EXPECT_FALSE(ButtonTapPoint(screen, "Cancel")) << "no such button";
}

TEST_F(ButtonFinderTest, NoPointWhileAPlayerCouldNotPressIt) {
  struct Case {
    const char* what;
    std::function<void(engine::GameObject& screen)> make;
  };
  // Each case changes one thing on a fresh screen, some on the button, some on an object above it,
  // and the last by laying a panel over it.
  const Case cases[] = {
      {"its object hidden", [](engine::GameObject& s) { s.transform().Find("Ok")->gameObject().SetActive(false); }},
      {"the button off", [](engine::GameObject& s) { Face(s).GetComponent<engine::Button>()->SetInteractable(false); }},
      {"the button disabled", [](engine::GameObject& s) { Face(s).GetComponent<engine::Button>()->SetEnabled(false); }},
      {"its screen not taking input", [](engine::GameObject& s) { s.AddComponent<engine::CanvasGroup>().SetInteractable(false); }},
      {"its screen letting the pointer through", [](engine::GameObject& s) { s.AddComponent<engine::CanvasGroup>().SetBlocksRaycasts(false); }},
      {"covered", [this](engine::GameObject& s) { Panel("Cover", {0, 0}, {1080, 1920}, &s.transform()); }},
  };
  // The step is added before use, so the six buttons stand at -280, -160, -40, 80, 200 and 320.
  float x = -400;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    engine::GameObject& screen = Screen({x += 120, 0});
    Frames(1);
    // Shows that the missing point afterwards comes from the case's change and not from the way
    // the screen was built.
    ASSERT_TRUE(ButtonTapPoint(screen, "Ok")) << "pressable before";
    c.make(screen);
    Frames(1);
    EXPECT_FALSE(ButtonTapPoint(screen, "Ok"));
    // Screens fill the canvas, so one left active, above all the covered one, could affect the
    // cases after it.
    screen.SetActive(false);
  }
}

}  // namespace
}  // namespace tt
