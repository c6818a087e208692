// The lose screen drawn over the lost level at the window sizes a player may have.
#include <gtest/gtest.h>

#include <string>

#include "render/screen_render_fixture.h"
#include "services/ads_manager.h"
#include "ui/lose_gui_panel.h"
#include "units/player_unit.h"

namespace tt {
namespace {

constexpr glm::vec3 kReviveGreen{0.22f, 0.74f, 0.3f};

class LoseScreenRenderTest : public test::ScreenRenderTest {
 protected:
  // The level of this index lost, drawn `seconds` after the defeat.
  engine::PixelImage DrawLost(int index, double seconds, const std::string& name) {
    ShowLevel(index);
    StartFromMenu();
    for (const engine::Ref<PlayerUnit>& unit : level->PlayerUnits.ToList()) unit->RemoveUnit(false);
    level->State = LevelState::MovingOnPath;
    engine::PixelImage image = Draw(seconds, name);
    EXPECT_EQ(game->GameState(), GameState::GameOverLose);
    return image;
  }
  LoseGuiPanel& Lose() { return *world.FindObjectOfType<LoseGuiPanel>(); }
};

TEST_P(LoseScreenRenderTest, TheTitleAndBothButtonsFitTheWindowAndTheReviveButtonIsGreen) {
  game->Progress.Level = 1;  // rewarded ads are offered from the second level on
  ASSERT_TRUE(StepUntil([] { return AdsManager::instance()->IsRewardedADReady(); }, 5));
  // The screen shows 1.5 s after the defeat; no thanks joins it 2 s after.
  const engine::PixelImage image = DrawLost(1, 2.6, "lose_screen");
  const LoseGuiPanel& lose = Lose();
  const engine::Transform& view = *lose.RvButton->transform().parent()->parent();
  ExpectInsideWindow(view.Find("Title")->gameObject());
  ExpectInsideWindow(lose.RvButton->gameObject());
  ExpectInsideWindow(lose.NoThanksButton->gameObject());
  // Above the labels.
  EXPECT_LT(glm::distance(ColourAt(image, lose.RvButton->gameObject(), {0.5f, 0.12f}), kReviveGreen), 0.1f);
  EXPECT_GT(ColourAt(image, lose.NoThanksButton->gameObject(), {0.5f, 0.12f}).b, 0.8f) << "no thanks is shown, light";
}

TEST_P(LoseScreenRenderTest, WithoutAnAdTheReviveButtonIsGreyedAndNoThanksShowsWithTheScreen) {
  const engine::PixelImage image = DrawLost(0, 2.0, "lose_screen_no_ad");  // the first level offers none
  const LoseGuiPanel& lose = Lose();
  const glm::vec3 revive = ColourAt(image, lose.RvButton->gameObject(), {0.5f, 0.12f});
  EXPECT_GT(glm::distance(revive, kReviveGreen), 0.2f) << "not the green of a revive on offer";
  EXPECT_GT(ColourAt(image, lose.NoThanksButton->gameObject(), {0.5f, 0.12f}).b, 0.8f);
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, LoseScreenRenderTest,
                         testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920), glm::ivec2(800, 600)),
                         test::WindowSizeName);

}  // namespace
}  // namespace tt
