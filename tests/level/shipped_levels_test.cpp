#include <filesystem>
#include <numeric>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "flow/player_progress.h"
#include "foundation/configuration_fixture.h"
#include "level/level_loader.h"

namespace tt::test {
namespace {

// The stages and levels of the repository's data folder, as the game ships them.
class ShippedLevelsTest : public ConfigurationTest {
 protected:
  ShippedLevelsTest() : ConfigurationTest(std::filesystem::path(TT_SOURCE_DATA)) {}
  std::filesystem::path Stages() const { return app.resources() / "levels" / "stages"; }
};

TEST_F(ShippedLevelsTest, EveryStageFileLoads) {
  std::size_t count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(Stages())) {
    SCOPED_TRACE(entry.path().string());
    EXPECT_NO_THROW(LoadStage(entry.path()));
    ++count;
  }
  EXPECT_GE(count, 3u);
}

TEST_F(ShippedLevelsTest, EveryListedLevelAndRandomStageLoads) {
  const LevelsConfiguration& config = LevelsConfiguration::instance();
  EXPECT_EQ(LoadAllShippedLevels().size(),
            config.OneStageLevels.size() + config.TwoStageLevels.size() + config.ThreeStageLevels.size());
  for (const auto* list : {&config.OneStageLevels, &config.TwoStageLevels, &config.ThreeStageLevels}) {
    EXPECT_GE(list->size(), 5u);
  }
  EXPECT_GE(config.StagesToRandomFirst.size(), 3u);
  EXPECT_GE(config.StagesToRandom.size(), 5u);
  // A generated level has no boss: a boss stage drawn into it would stand in the middle.
  for (const std::vector<std::string>* names : {&config.StagesToRandomFirst, &config.StagesToRandom}) {
    for (const std::string& name : *names) EXPECT_FALSE(LoadStage(Stages() / (name + ".json")).IsBoss) << name;
  }
}

// A stage file that no level or random pool names is a stage nobody can play.
TEST_F(ShippedLevelsTest, EveryStageFileIsPlayedSomewhere) {
  const LevelsConfiguration& config = LevelsConfiguration::instance();
  std::set<std::string> played(config.StagesToRandomFirst.begin(), config.StagesToRandomFirst.end());
  played.insert(config.StagesToRandom.begin(), config.StagesToRandom.end());
  for (const LevelData& level : LoadAllShippedLevels()) {
    for (const StageData& stage : level.Stages) played.insert(stage.Name);
  }
  for (const auto& entry : std::filesystem::directory_iterator(Stages())) {
    EXPECT_TRUE(played.contains(entry.path().stem().string())) << entry.path();
  }
}

// Generated levels are three stages long, whatever the hand-made ones need.
TEST_F(ShippedLevelsTest, WalksBetweenStagesCoverAGeneratedLevel) { EXPECT_GE(LoadBetweenStagesPaths().size(), 2u); }

// The first level teaches the gates: its one soldier beats the enemy group through the
// multiplying tower (three soldiers and two earned on the way), and loses on the shortcut past it
// (the soldier and one earned).
TEST_F(ShippedLevelsTest, TheFirstLevelIsWonThroughItsTowerAndLostOnTheShortcut) {
  const StageData stage = LoadLevel(LevelsConfiguration::instance().OneStageLevels.front()).Stages.front();
  ASSERT_EQ(PlayerProgress{}.startingUnits, 1);
  const int soldier = GameplayConfiguration::instance().UnitsPowerLevels.at(0);
  ASSERT_EQ(stage.PathPoints.size(), 3u);
  const PathPointData& tower = stage.PathPoints[1];
  ASSERT_TRUE(tower.Gate);
  ASSERT_EQ(tower.Gate->Type, GateType::MultiplyUnits);
  const std::vector<EnemyData>& enemies = stage.PathPoints[stage.EndPoint].Enemies;
  const int enemyPower = std::accumulate(enemies.begin(), enemies.end(), 0,
                                         [](int sum, const EnemyData& enemy) { return sum + enemy.PowerLevel; });
  EXPECT_GT(soldier * tower.Gate->Multiplier + 2 * soldier, enemyPower);
  EXPECT_LT(soldier + soldier, enemyPower);
  EXPECT_EQ(stage.Paths.size(), 3u) << "the tower's two edges and the shortcut";
}

}  // namespace
}  // namespace tt::test
