// The lose screen drawn over the lost level at the window sizes a player may have.
#include <gtest/gtest.h>

#include "render/screen_render_fixture.h"
#include "services/ads_manager.h"
#include "ui/lose_gui_panel.h"
#include "units/player_unit.h"

namespace tt {
namespace {

class LoseScreenRenderTest : public test::ScreenRenderTest {};

TEST_P(LoseScreenRenderTest, TheTitleAndBothButtonsFitTheWindowAndTheReviveButtonIsGreen) {
  ShowLevel(1);  // rewarded ads are offered from the second level on
  ASSERT_TRUE(StepUntil([] { return AdsManager::instance()->IsRewardedADReady(); }, 5));
  StartFromMenu();
  for (const engine::Ref<PlayerUnit>& unit : level->PlayerUnits.ToList()) unit->RemoveUnit(false);
  level->State = LevelState::MovingOnPath;
  // The screen shows 1.5 s after the defeat; no thanks joins it 2 s after.
  const engine::PixelImage image = Draw(2.6, "lose_screen");
  ASSERT_EQ(game->GameState(), GameState::GameOverLose);

  const LoseGuiPanel& lose = *world.FindObjectOfType<LoseGuiPanel>();
  const engine::Transform& view = *lose.RvButton->transform().parent()->parent();
  ExpectInsideWindow(view.Find("Title")->gameObject());
  ExpectInsideWindow(lose.RvButton->gameObject());
  ExpectInsideWindow(lose.NoThanksButton->gameObject());
  // Above the labels.
  EXPECT_LT(glm::distance(ColourAt(image, lose.RvButton->gameObject(), {0.5f, 0.12f}), glm::vec3(0.22f, 0.74f, 0.3f)), 0.1f);
  EXPECT_GT(ColourAt(image, lose.NoThanksButton->gameObject(), {0.5f, 0.12f}).b, 0.8f) << "no thanks is shown, light";
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, LoseScreenRenderTest,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920), glm::ivec2(800, 600)),
                         test::WindowSizeName);

}  // namespace
}  // namespace tt
