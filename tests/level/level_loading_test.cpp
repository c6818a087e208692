#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/configuration_fixture.h"
#include "level/level_loader.h"
#include "level/stage_fixture.h"

namespace tt::test {
namespace {

using testing::StartsWith;

class LevelLoadingTest : public ConfigurationTest {
 protected:
  LevelLoadingTest() {
    json boss = GoodStage();
    boss["IsBoss"] = true;
    WriteJson(Levels() / "stages" / "meadow.json", GoodStage());
    WriteJson(Levels() / "stages" / "keep.json", boss);
  }

  using json = nlohmann::json;
  std::filesystem::path Levels() const { return app.resources() / "levels"; }
  std::filesystem::path WriteLevel(const std::string& name, const json& stages) const {
    const std::filesystem::path path = Levels() / "levels" / (name + ".json");
    WriteJson(path, {{"Stages", stages}});
    return path;
  }
  void ListLevels(const json& oneStage, const json& twoStage) const {
    WriteAsset("LevelsConfiguration.json", json{{"OneStageLevels", oneStage},
                                                {"TwoStageLevels", twoStage},
                                                {"ThreeStageLevels", json::array()},
                                                {"StagesToRandomFirst", json::array()},
                                                {"StagesToRandom", json::array()}}
                                               .dump());
  }
  static std::string Refusal(const std::function<void()>& load) {
    try {
      load();
    } catch (const std::runtime_error& error) {
      return error.what();
    }
    return "loaded";
  }
};

TEST_F(LevelLoadingTest, StagesComeInTheirListedOrder) {
  WriteLevel("siege", {"meadow", "meadow", "keep"});
  const LevelData level = LoadLevel("siege");
  EXPECT_EQ(level.Name, "siege");
  ASSERT_EQ(level.Stages.size(), 3u);
  EXPECT_FALSE(level.Stages[1].IsBoss);
  EXPECT_TRUE(level.Stages[2].IsBoss);
  EXPECT_EQ(level.Stages[2].Name, "keep");
}

TEST_F(LevelLoadingTest, ALevelNamingAMissingStageIsRefused) {
  const std::filesystem::path path = WriteLevel("siege", {"meadow", "marsh"});
  EXPECT_THAT(Refusal([] { LoadLevel("siege"); }), StartsWith(path.string() + ": Stages[1] names a stage with no file"));
}

TEST_F(LevelLoadingTest, ALevelWithoutStagesIsRefused) {
  const std::filesystem::path path = WriteLevel("void", json::array());
  EXPECT_THAT(Refusal([] { LoadLevel("void"); }), StartsWith(path.string() + ": Stages should name at least one stage"));
}

TEST_F(LevelLoadingTest, EveryListedLevelLoadsAndABossStageDoesNotCount) {
  WriteLevel("field", {"meadow"});
  WriteLevel("field_and_keep", {"meadow", "keep"});
  WriteLevel("two_fields", {"meadow", "meadow"});
  ListLevels({"field", "field_and_keep"}, {"two_fields"});
  const std::vector<LevelData> levels = LoadAllShippedLevels();
  ASSERT_EQ(levels.size(), 3u);
  EXPECT_EQ(levels[2].Name, "two_fields");
}

TEST_F(LevelLoadingTest, ALevelInTheListOfAnotherStageCountIsRefused) {
  WriteLevel("field", {"meadow"});
  ListLevels(json::array(), {"field"});
  EXPECT_EQ(Refusal([] { LoadAllShippedLevels(); }),
            "LevelsConfiguration.json: TwoStageLevels[0] names field, which has 1 stages besides a boss");
}

}  // namespace
}  // namespace tt::test
