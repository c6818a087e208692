// The cheat panel and its ad debugger at the window sizes a player may have.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "render/screen_render_fixture.h"
#include "ui/ads_debug_panel.h"
#include "ui/cheat_panel.h"
#include "ui/gui_menu_panel.h"

namespace tt {
namespace {

// Walks through the cheat panel once per window size: the menu with its opener, the opened panel,
// then the ad debugger reached from it. Each stop draws a picture and expects the parts on show to
// lie inside the window. The stops build on each other, so an ASSERT ends the walk when a screen
// did not open.
class CheatPanelRenderTest : public test::ScreenRenderTest {};

TEST_P(CheatPanelRenderTest, ThePanelAndTheAdDebuggerFitTheWindowAndTheOpenerStaysClearOfTheMenusControls) {
  const CheatPanel& cheats = *world.FindObjectOfType<CheatPanel>();
  const GuiMenuPanel& menu = *GuiMenuPanel::instance();
  const engine::GameObject& opener = cheats.OpenPanelButton->gameObject();
  ExpectInsideWindow(opener);
  const auto spot = opener.GetComponent<engine::RectTransform>()->PixelCorners();
  ASSERT_TRUE(spot);
  for (const engine::GameObject* control :
       {&menu.LevelNumberText->gameObject(), &menu.transform().Find("CurrencyPanel")->gameObject(),
        &menu.SettingsButton->gameObject(), &menu.ShopButton->gameObject()}) {
    const auto corners = control->GetComponent<engine::RectTransform>()->PixelCorners();
    ASSERT_TRUE(corners);
    // Two boxes are apart when one ends before the other begins on either axis; corner 0 holds the
    // smaller x and y, corner 2 the larger. Touching counts as apart: an opener ending at x = 50
    // clears a control starting at 50.
    const bool apart = (*spot)[2].x <= (*corners)[0].x || (*corners)[2].x <= (*spot)[0].x ||
                       (*spot)[2].y <= (*corners)[0].y || (*corners)[2].y <= (*spot)[0].y;
    EXPECT_TRUE(apart) << control->name();
  }
  Draw(0.5, "menu_with_opener");

  for (int tap = 0; tap < CheatPanel::kTapsToOpen; ++tap) TapOn(opener);
  ASSERT_TRUE(cheats.Panel->activeInHierarchy());
  Draw(0.2, "cheat_panel");
  ExpectInsideWindow(cheats.Panel->transform().Find("Window")->gameObject());
  for (const engine::Button* button : {cheats.AllSkinsButton.Get(), cheats.VcButton.Get(), cheats.LevelButton.Get(),
                                       cheats.AdsDebugButton.Get(), cheats.CloseButton.Get()})
    ExpectInsideWindow(button->gameObject());
  ExpectInsideWindow(cheats.VcInputField->gameObject());
  ExpectInsideWindow(cheats.LevelInputField->gameObject());

  TapOn(cheats.AdsDebugButton->gameObject());
  const AdsDebugPanel& debug = *cheats.AdsDebugPanel;
  ASSERT_TRUE(debug.gameObject().activeInHierarchy());
  Draw(0.2, "ad_debugger");
  ExpectInsideWindow(debug.transform().Find("Window")->gameObject());
  ExpectInsideWindow(debug.CloseButton->gameObject());
}

// The first two sizes share the 9:16 shape at single and double scale; the third, 4:3, is wider
// than tall.
INSTANTIATE_TEST_SUITE_P(WindowSizes, CheatPanelRenderTest,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920), glm::ivec2(800, 600)),
                         test::WindowSizeName);

}  // namespace
}  // namespace tt
