// The scenery of the real game: ground pieces and the yardstick laid out per level, a clean menu
// view, and the banners and bursts of the stages won.
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/geometric.hpp>
#include <string>

#include "content/main_scene_fixture.h"
#include "level/level_stage_manager.h"
#include "units/enemy_group_point.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/world_label.h"
#include "presentation/enviro_controller.h"
#include "units/yardstick_controller.h"
#include "units/yardstick_enemy_unit.h"

namespace tt {
namespace {

class EnviroScenario : public test::MainSceneTest {
 protected:
  void SetUp() override {
    MainSceneTest::SetUp();
    enviro = EnviroController::instance();
    yardstick = enviro ? enviro->YardstickVisual->GetComponent<YardstickController>() : nullptr;
    ASSERT_NE(yardstick, nullptr);
  }

  std::size_t PiecesShown() const {
    return static_cast<std::size_t>(std::count_if(enviro->StageVisuals.begin(), enviro->StageVisuals.end(),
                                                  [](const auto& piece) { return piece->activeSelf(); }));
  }
  // The first `count` pieces shown and no other, the yardstick one stride past the last.
  void ExpectLaidOutFor(std::size_t count) const {
    EXPECT_EQ(PiecesShown(), count);
    for (std::size_t i = 0; i < count; ++i) EXPECT_TRUE(enviro->StageVisuals[i]->activeSelf()) << i;
    EXPECT_FLOAT_EQ(enviro->YardstickVisual->transform().position().z, 25.0f * static_cast<float>(count));
  }

  // Whether the main camera, in a window of `size`, would draw any of the row: a label plate, an
  // enemy from its feet to the top of its head, or the row's end.
  bool RowInView(glm::ivec2 size) {
    world.system<engine::Screen>().SetSize(size);
    Step();  // the labels follow the camera before they are drawn
    const engine::Camera& camera = *engine::Camera::main();
    const auto inside = [&](glm::vec2 p) { return p.x >= 0 && p.y >= 0 && p.x <= size.x && p.y <= size.y; };
    const auto seen = [&](glm::vec3 point) {
      const std::optional<glm::vec3> pixel = camera.WorldToScreenPoint(point);
      return pixel && inside(glm::vec2(*pixel));
    };
    for (const engine::Ref<YardstickEnemyUnit>& unit : yardstick->Units) {
      const glm::vec3 feet = unit->transform().position();
      if (seen(feet) || seen(feet + glm::vec3(0, 2.5f, 0))) return true;
    }
    if (seen(yardstick->End->transform().position())) return true;
    for (const engine::Ref<engine::Text>& label : yardstick->MultiplierTexts) {
      const engine::Transform& plate = *label->transform().parent();
      const engine::WorldLabel* follow = plate.gameObject().GetComponent<engine::WorldLabel>();
      if (!follow || !follow->onScreen()) continue;
      const auto corners = plate.gameObject().GetComponent<engine::RectTransform>()->PixelCorners();
      if (!corners) continue;
      glm::vec2 low = (*corners)[0], high = (*corners)[0];
      for (const glm::vec2 corner : *corners) low = glm::min(low, corner), high = glm::max(high, corner);
      if (high.x >= 0 && high.y >= 0 && low.x <= size.x && low.y <= size.y) return true;
    }
    return false;
  }
  void ExpectRowOutOfView() {
    for (const glm::ivec2 size : {glm::ivec2(540, 960), glm::ivec2(1080, 1920), glm::ivec2(800, 600)})
      EXPECT_FALSE(RowInView(size)) << size.x << "x" << size.y;
  }

  const EnviroElements& Stage(int stage) const { return enviro->StagesElements[static_cast<std::size_t>(stage)]; }
  bool BannersWon(int stage, bool won) const {
    const EnviroElements& e = Stage(stage);
    for (std::size_t j = 0; j < e.EnemyBanners.size(); ++j)
      if (e.EnemyBanners[j]->activeInHierarchy() == won || e.PlayerBanners[j]->activeInHierarchy() != won) return false;
    return !e.EnemyBanners.empty();
  }
  bool BurstOn(int stage) const {
    return std::all_of(Stage(stage).Particles.begin(), Stage(stage).Particles.end(),
                       [](const auto& particles) { return particles->isActiveAndEnabled(); });
  }

  EnviroController* enviro = nullptr;
  YardstickController* yardstick = nullptr;
};

// From the menu on, each level shows its own stages' ground with the yardstick behind the last,
// and the menu and the stage's camera see the first stage without the row, whose labels carry
// their multipliers all the while.
TEST_F(EnviroScenario, EachLevelShowsItsStagesAndKeepsTheYardstickRowOutOfTheFirstStagesView) {
  struct Row {
    int level;
    std::size_t stages;
  };
  // The first level has one stage; the default pattern gives two from the sixth, three from the eleventh.
  for (const Row row : {Row{0, 1}, Row{5, 2}, Row{10, 3}, Row{0, 1}}) {
    SCOPED_TRACE("level " + std::to_string(row.level));
    if (row.level != game->Progress.Level) ShowLevel(row.level);
    ExpectLaidOutFor(row.stages);
    ExpectRowOutOfView();
    ASSERT_GE(yardstick->Multipliers.size(), yardstick->MultiplierTexts.size());
    for (std::size_t k = 0; k < yardstick->MultiplierTexts.size(); ++k)
      EXPECT_EQ(yardstick->MultiplierTexts[k]->text(), MultiplierLabel(yardstick->Multipliers[k])) << k;
    EXPECT_EQ(yardstick->MultiplierTexts.back()->text(), "X5");
    StartFromMenu();
    ASSERT_EQ(level->Stages.size(), row.stages);
    ExpectLaidOutFor(row.stages);
    ExpectRowOutOfView();
    // Each stage's banners flank its enemy group, whichever stage stands there.
    for (std::size_t i = 0; i < row.stages; ++i) {
      const glm::vec3 enemies = level->Stages[i]->EndPoint->transform().position();
      for (const auto& banner : enviro->StagesElements[i].EnemyBanners) {
        // On the ground beside the enemies' pad (1.6 across its middle), not on it.
        const glm::vec3 offset = banner->transform().position() - enemies;
        EXPECT_TRUE(banner->activeInHierarchy()) << i;
        EXPECT_NEAR(offset.y, 0.0f, 1e-4f) << i;
        EXPECT_GT(glm::length(glm::vec2(offset.x, offset.z)), 1.6f) << i;
        EXPECT_LT(glm::length(glm::vec2(offset.x, offset.z)), 3.0f) << i;
      }
    }
  }
}

// The level's own stage outcome raises the player's banners over the stage it wins, whether
// another stage follows or it is the last; a restart, or the menu's next level, lowers them.
TEST_F(EnviroScenario, AWonStageRaisesThePlayersBannersAndTheNextStartLowersThem) {
  struct Row {
    int level;
    const char* after;
    bool toMenu;  // else a restart
  };
  const Row rows[] = {{5, "the next stage", false}, {0, "the level's win", false}, {5, "the menu", true}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.after);
    ShowLevel(row.level);
    StartFromMenu();
    level->OnStageCompleted();
    EXPECT_TRUE(BurstOn(0));
    EXPECT_TRUE(BannersWon(0, false));
    Step(20);
    EXPECT_TRUE(BannersWon(0, true));
    Step(20);
    EXPECT_FALSE(BurstOn(0));
    EXPECT_TRUE(BannersWon(0, true));
    if (level->Stages.size() > 1) {
      EXPECT_TRUE(BannersWon(1, false)) << "the next stage's are the enemy's";
    }
    Step(90);  // the level's own sequences are over: the next stage taken, or the level won
    EXPECT_EQ(level->StageNumber, row.level == 0 ? 0 : 1);
    if (row.toMenu) {
      ShowLevel(row.level + 1);
      ASSERT_EQ(game->GameState(), GameState::Menu);
    } else {
      game->RestartLevel();
      Step(3);
      ASSERT_EQ(game->GameState(), GameState::Gameplay);
    }
    EXPECT_TRUE(BannersWon(0, false));
  }
}

}  // namespace
}  // namespace tt
