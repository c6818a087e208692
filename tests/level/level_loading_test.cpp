/*
 * Writes small JSON stages, levels, level lists and walks into the fixture's resources, loads
 * them, and checks either the resulting data or the text of the refusal. The constructor lays down
 * a good stage, a boss stage and good walks; a test then adds its levels and lists, or breaks one
 * thing, before it calls a loader. Refusal turns a thrown error into a string, so a failing load
 * can be compared like any other value.
 */
#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/configuration_fixture.h"
#include "level/level_loader.h"
#include "level/stage_fixture.h"

namespace tt::test {
namespace {

using nlohmann::json;
using testing::StartsWith;

class LevelLoadingTest : public ConfigurationTest {
 protected:
  LevelLoadingTest() {
    json boss = GoodStage();
    // The keep differs from the meadow in this flag alone, so any difference in how the two are
    // counted comes from being a boss.
    boss["IsBoss"] = true;
    WriteJson(Levels() / "stages" / "meadow.json", GoodStage());
    WriteJson(Levels() / "stages" / "keep.json", boss);
    WriteJson(Levels() / "between_stages.json", GoodBetweenStagesPaths());
  }

  std::filesystem::path Levels() const { return app.resources() / "levels"; }
  // Returns the path because the refusals for a broken level begin with it.
  std::filesystem::path WriteLevel(const std::string& name, const json& stages) const {
    const std::filesystem::path path = Levels() / "levels" / (name + ".json");
    WriteJson(path, {{"Stages", stages}});
    return path;
  }
  // Walks for levels of up to three stages.
  static json GoodBetweenStagesPaths() {
    return json::parse(R"({"BetweenStagesPaths": [
      [[0, 0, 5], [1, 0, 8], [-1, 0, 11], [0, 0, 14]],
      [[0, 0, 30], [0, 0, 33], [0, 0, 36], [0, 0, 39]]
    ]})");
  }
  // Writes all five lists even when they are empty. Both random pools stay empty here, so a
  // refusal can come only from the levels, their stages or the walks.
  void ListLevels(const json& oneStage, const json& twoStage, const json& threeStage = json::array()) const {
    WriteAsset("LevelsConfiguration.json", json{{"OneStageLevels", oneStage},
                                                {"TwoStageLevels", twoStage},
                                                {"ThreeStageLevels", threeStage},
                                                {"StagesToRandomFirst", json::array()},
                                                {"StagesToRandom", json::array()}}
                                               .dump());
  }
  // Gives the error's text, or "loaded" when nothing was thrown, so a load that wrongly succeeds
  // shows up as a plain mismatch. Exceptions not derived from std::runtime_error pass through and
  // fail the test.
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
  // The meadow is named twice on purpose: a repeated stage stays a separate entry, which puts the
  // boss at index 2.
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
  // The index in the message counts from 0, so Stages[1] is the marsh, which has no file.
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
  // field_and_keep has two stages but belongs among the one-stage levels, because its boss is not
  // counted.
  ListLevels({"field", "field_and_keep"}, {"two_fields"});
  const std::vector<LevelData> levels = LoadAllShippedLevels();
  ASSERT_EQ(levels.size(), 3u);
  // Levels come back list by list, the one-stage ones first, so the two-stage level is third.
  EXPECT_EQ(levels[2].Name, "two_fields");
}

TEST_F(LevelLoadingTest, ALevelInTheListOfAnotherStageCountIsRefused) {
  WriteLevel("field", {"meadow"});
  ListLevels(json::array(), {"field"});
  EXPECT_EQ(Refusal([] { LoadAllShippedLevels(); }),
            "LevelsConfiguration.json: TwoStageLevels[0] names field, which has 1 stages besides a boss");
}

TEST_F(LevelLoadingTest, ALevelWithMoreStagesThanWalksBetweenThemIsRefused) {
  // Three stages besides the boss satisfy the three-stage list, but walks are needed between all
  // four, boss included: 4 - 1 = 3, one more than the file holds.
  WriteLevel("siege", {"meadow", "meadow", "meadow", "keep"});
  ListLevels(json::array(), json::array(), {"siege"});
  EXPECT_EQ(Refusal([] { LoadAllShippedLevels(); }),
            "LevelsConfiguration.json: ThreeStageLevels[0] names siege, whose 4 stages need 3 BetweenStagesPaths, "
            "between_stages.json holds 2");
}

TEST_F(LevelLoadingTest, WalksBetweenStagesRunForwardFromEachEnemyGroupToTheNextStart) {
  const std::vector<engine::CurvePath> paths = LoadBetweenStagesPaths();
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_EQ(paths[0].PointAtDistance(0.0f, engine::EndOfPath::Stop), glm::vec3(0, 0, 5));
  EXPECT_EQ(paths[0].PointAtDistance(paths[0].Length(), engine::EndOfPath::Stop), glm::vec3(0, 0, 14));
  EXPECT_EQ(paths[1].StartPoint(), glm::vec3(0, 0, 30));
  EXPECT_EQ(paths[1].EndPoint(), glm::vec3(0, 0, 39));
}

TEST_F(LevelLoadingTest, TheStartCheckRefusesAnyBrokenStageFileAndPoolsNamingMissingStages) {
  WriteLevel("field", {"meadow"});
  // Rewrites the configuration with the given pool of random stages and keeps everything else
  // valid, so the pool alone decides the outcome.
  const auto listWithPool = [this](const json& pool) {
    WriteAsset("LevelsConfiguration.json", json{{"OneStageLevels", {"field"}},
                                                {"TwoStageLevels", json::array()},
                                                {"ThreeStageLevels", json::array()},
                                                {"StagesToRandomFirst", {"meadow"}},
                                                {"StagesToRandom", pool}}
                                               .dump());
    // Drops the configuration already held, so the next check reads the file just written and not
    // the pool of the previous call.
    LevelsConfiguration::SetInstance(std::nullopt);
  };
  listWithPool({"meadow", "keep"});
  EXPECT_EQ(Refusal([] { CheckAllLevelData(); }), "loaded");

  listWithPool({"meadow", "marsh"});
  EXPECT_THAT(Refusal([] { CheckAllLevelData(); }),
              StartsWith("LevelsConfiguration.json: StagesToRandom[1] names a stage with no file"));

  // A stage no level names is still built with "Main".
  json broken = GoodStage();
  // Once this file exists, the pool's mention of the marsh is no longer a missing stage, so the
  // refusal now comes from the file's contents.
  broken["Length"] = -1;
  WriteJson(Levels() / "stages" / "marsh.json", broken);
  EXPECT_EQ(Refusal([] { CheckAllLevelData(); }), (Levels() / "stages" / "marsh.json").string() + ": Length should be above 0");
}

// One way to spoil the good walks. breakIt edits a fresh copy in place, and refusal is matched as
// a prefix, so a case may leave out the end of the message.
struct BrokenWalks {
  std::string name;
  std::function<void(json&)> breakIt;
  std::string refusal;  // after "<file>: "
};

void PrintTo(const BrokenWalks& broken, std::ostream* out) { *out << broken.name; }

class BrokenWalksTest : public LevelLoadingTest, public testing::WithParamInterface<BrokenWalks> {};

TEST_P(BrokenWalksTest, AreRefusedNamingTheFileAndTheEntry) {
  json walks = GoodBetweenStagesPaths();
  GetParam().breakIt(walks);
  const std::filesystem::path path = Levels() / "between_stages.json";
  // Replaces the good walks the constructor wrote; nothing else in the folder changes.
  WriteJson(path, walks);
  EXPECT_THAT(Refusal([] { LoadBetweenStagesPaths(); }), StartsWith(path.string() + ": " + GetParam().refusal));
}

// Each case makes a single change. Erasing one of four points leaves three, which fits no whole n
// in 3n + 1. The last argument names each test after its case, so those names must be unique and
// limited to characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(
    Refusals, BrokenWalksTest,
    testing::Values(
        BrokenWalks{"StartsAtTheStageStart", [](json& w) { w["BetweenStagesPaths"][0][0] = {0, 0, -11}; },
                    "BetweenStagesPaths[0] starts at (0.000000, 0.000000, -11.000000), not at the enemy group point "
                    "of stage 0 (0.000000, 0.000000, 5.000000)"},
        BrokenWalks{"WalkedBackwards",
                    [](json& w) {
                      json& curve = w["BetweenStagesPaths"][1];
                      // Reversed, the walk begins at z 39 while stage 1's enemy group stands at z
                      // 30, so it is refused for its start.
                      std::reverse(curve.begin(), curve.end());
                    },
                    "BetweenStagesPaths[1] starts at (0.000000, 0.000000, 39.000000), not at the enemy group point "
                    "of stage 1"},
        BrokenWalks{"EndsShortOfTheNextStart", [](json& w) { w["BetweenStagesPaths"][1][3] = {0, 0, 38}; },
                    "BetweenStagesPaths[1] ends at (0.000000, 0.000000, 38.000000), not at the starting point of "
                    "stage 2 (0.000000, 0.000000, 39.000000)"},
        BrokenWalks{"NotWholeSegments", [](json& w) { w["BetweenStagesPaths"][0].erase(1); },
                    "BetweenStagesPaths[0] should hold 3n + 1 points"},
        BrokenWalks{"ListMissing", [](json& w) { w.erase("BetweenStagesPaths"); }, "BetweenStagesPaths is missing"}),
    [](const testing::TestParamInfo<BrokenWalks>& param) { return param.param.name; });

}  // namespace
}  // namespace tt::test
