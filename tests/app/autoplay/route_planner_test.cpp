/*
 * Checks how the planner lists routes through a stage, predicts the army's power at the end of
 * each, and picks one to win or to lose with. Most cases use a small diamond of four points, where
 * one way passes the gate under test and the other a plain tower, so the expected powers can be
 * worked out by hand. The last one plans on a shipped level.
 */
#include "app/autoplay/route_planner.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/gameplay_configuration.h"
#include "foundation/levels_configuration.h"
#include "level/level_loader.h"
#include "services/game_services_fixture.h"

namespace tt {
namespace {

class RoutePlannerTest : public test::GameServicesTest {
 protected:
  // start (0) -> gate (1) -> enemies (3), and start -> plain (2) -> enemies: two routes, the first
  // through the gate under test.
  StageData Stage(GateEffect gate, int enemyPower = 10) {
    StageData stage;
    stage.Name = "test";
    stage.PathPoints.resize(4);
    for (int i = 0; i < 4; ++i) stage.PathPoints[static_cast<std::size_t>(i)].Index = i;
    stage.PathPoints[0].Type = PathPointType::StartingPoint;
    stage.PathPoints[0].ConnectedTo = {1, 2};
    stage.PathPoints[1].Type = PathPointType::Tower;
    stage.PathPoints[1].Gate = gate;
    // Links are listed in both directions, so the planner has to avoid walking back over points it
    // has already visited.
    stage.PathPoints[1].ConnectedTo = {0, 3};
    stage.PathPoints[2].Type = PathPointType::Tower;
    stage.PathPoints[2].ConnectedTo = {0, 3};
    stage.PathPoints[3].Type = PathPointType::EnemyGroupPoint;
    stage.PathPoints[3].ConnectedTo = {1, 2};
    stage.PathPoints[3].Enemies = {EnemyData{enemyPower, glm::vec3(0)}};
    stage.EndPoint = 3;
    // Pairs of point indices, one pair per curve: curve 0 joins 0 and 1, and curve 3 joins 2 and
    // 3.
    stage.Connections = {0, 1, 0, 2, 1, 3, 2, 3};
    return stage;
  }
  static std::vector<PlannedSoldier> Soldiers(int count, int level = 0) {
    // Power comes from the game's configuration, so the numbers expected below hold for its
    // present table.
    const int power = GameplayConfiguration::instance().UnitsPowerLevels.at(static_cast<std::size_t>(level));
    return std::vector<PlannedSoldier>(static_cast<std::size_t>(count), PlannedSoldier{level, power});
  }
};

TEST_F(RoutePlannerTest, FindsEveryRouteToTheEnemyGroup) {
  const StageData stage = Stage(GateEffect{});
  // The order matters in this comparison and follows ConnectedTo: point 1 is listed before point
  // 2.
  EXPECT_EQ(RoutePlanner(stage).Routes(0), (std::vector<std::vector<std::size_t>>{{0, 1, 3}, {0, 2, 3}}));
  // From the tower the way back through the start is a route too, as long as no point repeats.
  EXPECT_EQ(RoutePlanner(stage).Routes(2), (std::vector<std::vector<std::size_t>>{{2, 0, 1, 3}, {2, 3}}));
}

TEST_F(RoutePlannerTest, CountsWhatEachGateMakesOfTheArmy) {
  // Power per level 1, 4, 14, 50, 180, 650; three of a level merge. Two soldiers earned on the route.
  struct Case {
    const char* name;
    GateEffect gate;
    int soldiers;
    int level;
    int power;
  };
  // The earned soldiers escape the gate: multiply expects 2 * 3 + 2 = 8, not (2 + 2) * 3 = 12.
  // Removal takes 2 from a single soldier of power 4 and keeps the other 2, but removing 9 from 3
  // stops at zero. Dividing 7 by 3 rounds up to 3. Merging 10 gives three of level 1 and one left
  // over, then the three become one of level 2, so 14 + 1.
  const Case cases[] = {
      {"multiply", {GateType::MultiplyUnits, 0, 0, 3, 0, 1, 0}, 2, 0, 2 * 3 + 2},
      {"add level 1", {GateType::AddUnits, 5, 1, 1, 0, 1, 0}, 1, 0, 1 + 5 * 4 + 2},
      {"remove with surplus", {GateType::RemoveUnits, 0, 0, 1, 2, 1, 0}, 1, 1, (4 - 2) + 2},
      {"remove all", {GateType::RemoveUnits, 0, 0, 1, 9, 1, 0}, 3, 0, 2},
      {"divide", {GateType::DivideUnits, 0, 0, 1, 0, 3, 0}, 7, 0, 3 + 2},
      {"merge cascade", {GateType::MergeUnits, 0, 0, 1, 0, 1, 0}, 10, 0, 14 + 1 + 2},
  };
  for (const Case& c : cases) {
    const StageData stage = Stage(c.gate);
    EXPECT_EQ(RoutePlanner(stage).Plan({0, 1, 3}, Soldiers(c.soldiers, c.level)).ArmyPower, c.power) << c.name;
  }
}

TEST_F(RoutePlannerTest, ARouteFromATowerEarnsNoSoldiers) {
  const StageData stage = Stage(GateEffect{});
  // Four soldiers of power 1 arrive as 4, without the 2 that a route from the start adds.
  EXPECT_EQ(RoutePlanner(stage).Plan({2, 3}, Soldiers(4)).ArmyPower, 4);
}

TEST_F(RoutePlannerTest, ChoosesTheStrongestOrTheWeakestRoute) {
  // Through the gate one soldier becomes 4, and with the 2 earned the army of 6 beats the enemy's
  // 5. The plain route stays below that.
  const StageData stage = Stage({GateType::MultiplyUnits, 0, 0, 4, 0, 1, 0}, 5);
  const PlannedRoute best = RoutePlanner(stage).Choose(0, Soldiers(1));
  EXPECT_EQ(best.Points, (std::vector<std::size_t>{0, 1, 3}));
  EXPECT_TRUE(best.Wins());
  // The last argument asks for the weakest route instead of the strongest.
  const PlannedRoute worst = RoutePlanner(stage).Choose(0, Soldiers(1), true);
  EXPECT_EQ(worst.Points, (std::vector<std::size_t>{0, 2, 3}));
  EXPECT_FALSE(worst.Wins());
}

TEST_F(RoutePlannerTest, ARouteToLoseKeepsClearOfBushesOfChance) {
  // An enemy of 50 is beyond both routes, as even the gate gives just 6, so the choice turns on
  // the bush alone.
  StageData stage = Stage({GateType::MultiplyUnits, 0, 0, 4, 0, 1, 0}, 50);
  stage.Bushes = {BushData{3, 1.0f, std::nullopt}};  // on the plain route's last curve
  const PlannedRoute worst = RoutePlanner(stage).Choose(0, Soldiers(1), true);
  EXPECT_EQ(worst.Points, (std::vector<std::size_t>{0, 1, 3})) << "the weaker route could be turned by its bush";
  EXPECT_EQ(RoutePlanner(stage).Plan({0, 2, 3}, Soldiers(1)).RandomBushes, 1);
  // With a fixed effect the outcome is known beforehand, so the weaker plain route is chosen
  // again.
  stage.Bushes.front().Fixed = GateEffect{};
  EXPECT_EQ(RoutePlanner(stage).Choose(0, Soldiers(1), true).Points, (std::vector<std::size_t>{0, 2, 3}))
      << "a fixed bush is no chance";
}

TEST_F(RoutePlannerTest, TheFirstShippedLevelIsWonThroughItsTowerAndLostOnTheShortcut) {
  // Reads the real level data, so a change to that level's gates or enemies can fail this test
  // without any change to the planner.
  const StageData stage = LoadLevel(LevelsConfiguration::instance().OneStageLevels.front()).Stages.front();
  const RoutePlanner planner(stage);
  EXPECT_TRUE(planner.Choose(stage.StartPoint, Soldiers(1)).Wins());
  EXPECT_FALSE(planner.Choose(stage.StartPoint, Soldiers(1), true).Wins());
}

}  // namespace
}  // namespace tt
