// Leaving a level while it still has timed work under way: a stage win's walk to the next stage,
// the first level's delayed win, the perfect banner, the walking enemies' patrols. That work
// belongs to the attempt it was started for and never reaches the level played next.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include <glm/geometric.hpp>

#include "content/main_scene_fixture.h"
#include "level/path_input_fixture.h"
#include "level/tutorial_manager.h"
#include "platform/log/log_capture.h"
#include "platform/tween/case_name.h"
#include "presentation/camera_manager.h"
#include "units/walking_enemy_unit.h"

namespace tt {
namespace {

enum class Leave { Restart, Home, Skip };

struct LeaveCase {
  const char* name;
  int level;    // the level played, from 0
  float delay;  // game seconds from the stage win to the first tap
  Leave leave;
  int changedTo = -1;  // the stored level changed meanwhile (the cheat panel), or -1
};

void PrintTo(const LeaveCase& row, std::ostream* out) { *out << row.name; }

class LeaveAfterAStageWin : public test::MainSceneTest, public ::testing::WithParamInterface<LeaveCase> {
 protected:
  void WaitGameSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds * 60))); }
  float CameraZ() const { return CameraManager::instance()->CameraHolder->transform().position().z; }
};

// Level 5 has two stages, the first level one stage and no yardstick (its win follows half a
// second after its stage).
TEST_P(LeaveAfterAStageWin, TheNextLevelStartsCleanAtItsFirstStage) {
  const LeaveCase& row = GetParam();
  ShowLevel(row.level);
  StartFromMenu();
  const float restingCameraZ = CameraZ();
  const int coins = game->Progress.coins;
  const int army = static_cast<int>(level->PlayerUnits.size());
  ASSERT_NO_FATAL_FAILURE(WinStageByTheLeftTower());
  ASSERT_TRUE(StepUntil([&] { return level->State == LevelState::StageChange; }, 30));
  ASSERT_GT(level->CoinsThisLevel(), 0) << "the won stage paid, and its coins pop";
  WaitGameSeconds(row.delay);
  if (row.changedTo >= 0) game->Progress.Level = row.changedTo;

  engine::LogCapture log;
  switch (row.leave) {
    case Leave::Restart:
      TapHud(test::kRestart);
      break;
    case Leave::Home:
      TapHud(test::kHome);
      Step(15);  // the input lock after a press
      TapHud(test::kYes);
      break;
    case Leave::Skip:
      TapHud(test::kSkip);
      ASSERT_TRUE(StepUntil([&] { return game->GameState() == GameState::Menu; }, 60));
      break;
  }
  WaitGameSeconds(3);  // past every wait the won stage started
  const int expectedLevel = (row.changedTo >= 0 ? row.changedTo : row.level) + (row.leave == Leave::Skip ? 1 : 0);
  EXPECT_EQ(game->Progress.Level, expectedLevel) << "nothing won it";
  if (row.leave == Leave::Restart) {
    EXPECT_EQ(game->GameState(), GameState::Gameplay);
  } else {
    EXPECT_EQ(game->GameState(), GameState::Menu);
    StartFromMenu();
    WaitGameSeconds(3);
  }

  ASSERT_EQ(game->GameState(), GameState::Gameplay);
  EXPECT_EQ(level->StageNumber, 0);
  EXPECT_EQ(level->State, LevelState::WaitingForPath);
  EXPECT_TRUE(level->CurrentStage().EndPoint->CurentStage);
  EXPECT_EQ(level->CurrentStage().StartPoint->NumberOfUnitsInside(), army);
  EXPECT_EQ(static_cast<int>(level->PlayerUnits.size()), army);
  EXPECT_EQ(level->CoinsThisLevel(), 0);
  EXPECT_EQ(game->Progress.coins, coins) << "the popped coins of the left level are not banked";
  EXPECT_NEAR(CameraZ(), restingCameraZ, 1e-3f) << "the camera rests at the first stage";
  if (game->Progress.Level == 0) {
    EXPECT_TRUE(TutorialManager::instance()->L0P0->activeSelf()) << "the first hint shows";
  }
  for (const engine::LogLine& line : log.Lines())
    EXPECT_LT(line.level, engine::LogLevel::Warning) << line.text;
}

INSTANTIATE_TEST_SUITE_P(
    Moments, LeaveAfterAStageWin,
    ::testing::Values(LeaveCase{"RestartAfterATenthOfASecond", 5, 0.1f, Leave::Restart},
                      LeaveCase{"RestartAfterHalfASecond", 5, 0.5f, Leave::Restart},
                      LeaveCase{"RestartAsTheArmyLeaves", 5, 1.0f, Leave::Restart},
                      LeaveCase{"RestartBeforeTheCameraMoves", 5, 1.5f, Leave::Restart},
                      LeaveCase{"RestartOnTheWayToTheNextStage", 5, 2.5f, Leave::Restart},
                      LeaveCase{"RestartBeforeTheFirstLevelIsWon", 0, 0.1f, Leave::Restart},
                      LeaveCase{"RestartIntoAOneStageLevel", 5, 0.5f, Leave::Restart, 0},
                      LeaveCase{"HomeAfterATenthOfASecond", 5, 0.1f, Leave::Home},
                      LeaveCase{"HomeBeforeTheFirstLevelIsWon", 0, 0.1f, Leave::Home},
                      LeaveCase{"SkipAfterATenthOfASecond", 5, 0.1f, Leave::Skip}),
    engine::testing::CaseName());

// The first level, its route drawn by a finger.
class RestartAfterARoute : public test::PathInputTest {
 protected:
  void DrawTheRouteByTheTower() {
    Press(At(*start));
    Drag(At(*tower));
    Drag(At(*enemies));
    Lift();
  }
  bool BannerShown() const { return GameplayMenuPanel::instance()->PerfectPanel->activeSelf(); }
};

TEST_F(RestartAfterARoute, TheBannerOfTheLeftLevelNeitherStaysNorCutsTheNextOnesShort) {
  Step(70);  // the buttons take taps a second into play
  DrawTheRouteByTheTower();
  ASSERT_TRUE(StepUntil([&] { return BannerShown(); }, 5));
  TapHud(test::kRestart);
  ASSERT_TRUE(StepUntil([&] { return game->GameState() == GameState::Gameplay; }, 1));
  EXPECT_FALSE(BannerShown());

  FindPoints();
  DrawTheRouteByTheTower();
  ASSERT_TRUE(StepUntil([&] { return BannerShown(); }, 5));
  Step(54);  // 0.9 s: the banner shows for a whole second
  EXPECT_TRUE(BannerShown());
}

class RestartMidPatrol : public test::MainSceneTest {};

TEST_F(RestartMidPatrol, TheWalkingEnemyPatrolsAgainFromWhereItWasBuilt) {
  ShowLevel(2);  // a walking enemy by the right tower
  StartFromMenu();
  const glm::vec3 built = world.FindObjectOfType<WalkingEnemyUnit>()->transform().position();
  Step(150);  // past its first turn, and the buttons take taps
  ASSERT_GT(glm::distance(world.FindObjectOfType<WalkingEnemyUnit>()->transform().position(), built), 0.3f);
  TapHud(test::kRestart);
  ASSERT_TRUE(StepUntil([&] { return game->GameState() == GameState::Gameplay; }, 1));
  const WalkingEnemyUnit& patrol = *world.FindObjectOfType<WalkingEnemyUnit>();
  EXPECT_LT(glm::distance(patrol.transform().position(), built), 0.1f);
  Step(20);
  EXPECT_GT(patrol.transform().position().x, built.x + 0.3f) << "patrolling again";
}

}  // namespace
}  // namespace tt
