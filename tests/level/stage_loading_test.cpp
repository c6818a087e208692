/*
 * Loads stages from JSON files in a temporary folder and checks both what the loader makes of a
 * good one and how it refuses bad ones. Each test takes a fresh GoodStage(), edits it if the case
 * asks for that, writes it with Write() and hands the path to LoadStage. A refusal has to arrive
 * as a std::runtime_error whose text begins with the file's path, a colon and the field at fault.
 * The value-parameterised suite at the end holds one row per broken rule.
 */
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "level/level_loader.h"
#include "level/stage_fixture.h"
#include "platform/storage/temp_folder_fixture.h"

namespace tt::test {
namespace {

using nlohmann::json;

class StageLoadingTest : public engine::TempFolderTest {
 protected:
  // Each call writes the same file, so a loop over cases replaces the previous stage. The file's
  // stem, "meadow", is what the loaded stage's Name is expected to be.
  std::filesystem::path Write(const json& stage) const {
    const std::filesystem::path path = temp_ / "stages" / "meadow.json";
    WriteJson(path, stage);
    return path;
  }
};

TEST_F(StageLoadingTest, ResolvesPointsByIndexAndIdAndKeepsCurveOrientation) {
  const StageData stage = LoadStage(Write(GoodStage()));

  EXPECT_EQ(stage.Name, "meadow");
  // Start and end are positions in the PathPoints list, not authored indices: Index 10 resolves to
  // position 0 and Index 13 to position 3.
  EXPECT_EQ(stage.StartPoint, 0u);
  EXPECT_EQ(stage.EndPoint, 3u);
  // The authored neighbours 11 and 12 become list positions 1 and 2.
  EXPECT_EQ(stage.PathPoints[3].ConnectedTo, (std::vector<std::size_t>{1, 2}));
  // The fourth pair of Connections is 13, 12, so its curve runs from the enemies at position 3 to
  // the right tower at position 2. A loader that turned edges around to lead away from the start
  // would fail here.
  EXPECT_EQ(stage.Paths[3].StartPoint(), stage.PathPoints[3].Position);
  EXPECT_EQ(stage.Paths[3].EndPoint(), stage.PathPoints[2].Position);

  const GateEffect& gate = *stage.PathPoints[1].Gate;
  // The names in the Type list combine as bit flags, so one gate can carry several effects.
  EXPECT_EQ(gate.Type, GateType::MultiplyUnits | GateType::AddCoins);
  EXPECT_EQ(gate.Multiplier, 2);
  EXPECT_EQ(gate.CoinsToAdd, 5);
  EXPECT_FALSE(stage.PathPoints[2].Gate);
  ASSERT_TRUE(stage.Bushes[0].Fixed);
  EXPECT_EQ(stage.Bushes[0].Fixed->UnitsToAdd, 3);
  // The walk runs straight from x = 1 to x = 4, a length of 3; the lower bound leaves room for a
  // measured, slightly short length.
  EXPECT_GT(stage.WalkingEnemies[0].Path.Length(), 2.9f);
}

TEST_F(StageLoadingTest, CurveEndsWithinToleranceOfTheirPointsAreAccepted) {
  json stage = GoodStage();
  // Offsets of 0.0005 and 0.0009 must pass, while CurveStartsAway below has 0.01 refused, so the
  // tolerance has to lie between them.
  stage["Paths"][0][0] = {0.0005, 0, 0};
  stage["Paths"][3][3] = {3, 0, 6.0009};
  EXPECT_NO_THROW(LoadStage(Write(stage)));
}

TEST_F(StageLoadingTest, ANumberThatDoesNotFitItsFieldIsRefusedNamingTheFileAndTheField) {
  // The number replaces a placeholder in the written text: the JSON library cannot hold 1e400.
  constexpr const char* kPlaceholder = "123456";
  // mark puts the placeholder into one field, number is the text that takes its place, and refusal
  // is the whole message after the path. 1e400 is too big even for a double, 1e300 and 1e39 fit a
  // double but not a float, and 3000000000 exceeds the 2147483647 of a 32-bit signed int.
  const struct {
    std::function<void(json&)> mark;
    const char* number;
    const char* refusal;
  } cases[] = {
      {[](json& s) { s["Length"] = 123456; }, "1e400", "Length is out of range"},
      {[](json& s) { s["Paths"][1][2][0] = 123456; }, "-1e400", "Paths[1][2][0] is out of range"},
      {[](json& s) { s["WalkingEnemies"][0]["Speed"] = 123456; }, "1e300", "WalkingEnemies[0].Speed is out of range"},
      {[](json& s) { s["PathPoints"][3]["Enemies"][0]["Position"][2] = 123456; }, "1e39",
       "PathPoints[3].Enemies[0].Position is out of range"},
      {[](json& s) { s["PathPoints"][3]["Enemies"][0]["PowerLevel"] = 123456; }, "3000000000",
       "PathPoints[3].Enemies[0].PowerLevel is out of range"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.refusal);
    json stage = GoodStage();
    c.mark(stage);
    std::string text = stage.dump();
    // Only the first match is replaced, so the placeholder's digits must not occur elsewhere in
    // the stage. If mark did not set it, replace() throws std::out_of_range outside the try block
    // and the test fails.
    text.replace(text.find(kPlaceholder), std::string(kPlaceholder).size(), c.number);
    const std::filesystem::path path = Write(stage);
    // Write() has already created the folder and the file; this truncates that file and puts the
    // edited text in. The temporary stream closes at the end of the statement, before LoadStage
    // reads the path.
    std::ofstream(path) << text;
    try {
      LoadStage(path);
      ADD_FAILURE() << "loaded";
    } catch (const std::runtime_error& error) {
      EXPECT_EQ(error.what(), path.string() + ": " + c.refusal);
    }
  }
}

// One row of the refusal suite. The name becomes part of the test's name, so it must be unique and
// made of letters and digits; breakIt edits a fresh good stage in place.
struct BrokenStage {
  std::string name;
  std::function<void(json&)> breakIt;
  std::string refusal;  // the field and the start of its problem
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of the
// struct's raw bytes.
void PrintTo(const BrokenStage& broken, std::ostream* out) { *out << broken.name; }

class BrokenStageTest : public StageLoadingTest, public testing::WithParamInterface<BrokenStage> {};

TEST_P(BrokenStageTest, IsRefusedNamingTheFileAndTheField) {
  json stage = GoodStage();
  GetParam().breakIt(stage);
  const std::filesystem::path path = Write(stage);
  try {
    LoadStage(path);
    FAIL() << "loaded";
  } catch (const std::runtime_error& error) {
    // Only the start of the message is compared, so a row may leave out trailing details such as
    // the coordinates after "starts at".
    EXPECT_THAT(error.what(), testing::StartsWith(path.string() + ": " + GetParam().refusal));
  }
}

// A row that moves or removes something also adjusts whatever depends on it, so that the named
// rule is the one broken. Bounds are probed just past the end where possible: the stage has edges
// 0 to 3, so the missing one is 4.
INSTANTIATE_TEST_SUITE_P(
    Refusals, BrokenStageTest,
    testing::Values(
        BrokenStage{"PointDropsANeighbour", [](json& s) { s["PathPoints"][0]["Connections"] = {11}; },
                    "PathPoints[0].Connections lists 11 but the stage's Connections join point 10 to 11, 12"},
        BrokenStage{"PointReferencesDisagree", [](json& s) { s["PathPoints"][1]["ConnectedTo"] = {"start", "right"}; },
                    "PathPoints[1].ConnectedTo reaches 10, 12 but"},
        BrokenStage{"NeighbourRepeated", [](json& s) { s["PathPoints"][0]["Connections"] = {11, 12, 11}; },
                    "PathPoints[0].Connections names a neighbour twice"},
        BrokenStage{"NeighbourIndexMissing", [](json& s) { s["PathPoints"][0]["Connections"].push_back(99); },
                    "PathPoints[0].Connections[2] names no point"},
        BrokenStage{"NeighbourIdMissing", [](json& s) { s["PathPoints"][0]["ConnectedTo"][1] = "nowhere"; },
                    "PathPoints[0].ConnectedTo[1] names no point"},
        BrokenStage{"EdgeEndMissing", [](json& s) { s["Connections"][1] = 99; }, "Connections[1] names no point"},
        BrokenStage{"EdgeListedTwice",
                    [](json& s) {
                      // The pair 11, 10 is the first edge written backwards and still counts as a
                      // repeat. It lands at entries 8 and 9 of the flat list, hence
                      // Connections[8], and the extra curve keeps one curve per pair.
                      s["Connections"].insert(s["Connections"].end(), {11, 10});
                      s["Paths"].push_back({{-3, 0, 6}, {-3, 0, 4}, {0, 0, 2}, {0, 0, 0}});
                    },
                    "Connections[8] lists the edge 11-10 a second time"},
        BrokenStage{"CurveMissingForAnEdge", [](json& s) { s["Paths"].erase(3); },
                    "Paths should hold one curve per pair of Connections (4), holds 3"},
        BrokenStage{"CurveStartsAway", [](json& s) { s["Paths"][0][0] = {0, 0, 0.01}; }, "Paths[0] starts at"},
        BrokenStage{"ReversedCurveEndsAway", [](json& s) { s["Paths"][3][3] = {3, 0, 5}; }, "Paths[3] ends at"},
        BrokenStage{"CurveNotWholeSegments", [](json& s) { s["Paths"][1].erase(1); },
                    "Paths[1] should hold 3n + 1 points"},
        BrokenStage{"IndexRepeated", [](json& s) { s["PathPoints"][2]["Index"] = 11; },
                    "PathPoints[2].Index repeats"},
        BrokenStage{"TwoStartingPoints", [](json& s) { s["PathPoints"][2]["Type"] = "StartingPoint"; },
                    "PathPoints should hold exactly one StartingPoint, holds 2"},
        BrokenStage{"NoEnemyGroupPoint",
                    [](json& s) {
                      // The enemies go along with the type, so that group data left on a Tower
                      // cannot cause the refusal instead.
                      s["PathPoints"][3]["Type"] = "Tower";
                      s["PathPoints"][3].erase("Enemies");
                    },
                    "PathPoints should hold exactly one EnemyGroupPoint, holds 0"},
        BrokenStage{"EnemyGroupOutOfReach",
                    [](json& s) {
                      // Only the edges from the start to the two towers remain, so curves 2 and 3
                      // must go too. The later one is erased first, because erasing 2 would shift
                      // 3 down.
                      s["Connections"] = {10, 11, 10, 12};
                      s["Paths"].erase(3);
                      s["Paths"].erase(2);
                      // The bush stands on edge 2, which no longer exists.
                      s.erase("Bushes");
                      for (int i : {1, 2}) {
                        s["PathPoints"][i]["Connections"] = {10};
                        s["PathPoints"][i]["ConnectedTo"] = {"start"};
                      }
                      // The empty arrays are spelled out because assigning {} would store null.
                      s["PathPoints"][3]["Connections"] = json::array();
                      s["PathPoints"][3]["ConnectedTo"] = json::array();
                    },
                    "Connections leave the enemy group point out of reach"},
        BrokenStage{"UnknownGateType", [](json& s) { s["PathPoints"][1]["Gate"]["Type"][1] = "Teleport"; },
                    "PathPoints[1].Gate.Type[1] should be one of"},
        BrokenStage{"GateWithoutItsNumber", [](json& s) { s["PathPoints"][1]["Gate"].erase("Multiplier"); },
                    "PathPoints[1].Gate.Multiplier is missing"},
        BrokenStage{"GateOnAStartingPoint",
                    [](json& s) { s["PathPoints"][0]["Gate"] = s["PathPoints"][1]["Gate"]; },
                    "PathPoints[0].Gate belongs on a Tower only"},
        BrokenStage{"EmptyEnemyGroup", [](json& s) { s["PathPoints"][3]["Enemies"] = json::array(); },
                    "PathPoints[3].Enemies should hold at least one enemy"},
        BrokenStage{"BushPastItsCurve", [](json& s) { s["Bushes"][0]["Distance"] = 50; },
                    "Bushes[0].Distance lies past the end of its curve"},
        BrokenStage{"BushOnMissingEdge", [](json& s) { s["Bushes"][0]["Edge"] = 4; }, "Bushes[0].Edge names no entry"},
        BrokenStage{"FixedBushWithoutItsNumber", [](json& s) { s["Bushes"][0].erase("UnitsToAdd"); },
                    "Bushes[0].UnitsToAdd is missing"},
        BrokenStage{"StartingPointOffItsSpot",
                    [](json& s) {
                      // Curves 0 and 1 both begin at the start, so their first points move with it
                      // and still meet it.
                      s["PathPoints"][0]["Position"] = {0, 0, 1};
                      s["Paths"][0][0] = {0, 0, 1};
                      s["Paths"][1][0] = {0, 0, 1};
                    },
                    "PathPoints[0].Position should be (0.000000, 0.000000, 0.000000), where every stage has its "
                    "starting point, not (0.000000, 0.000000, 1.000000)"},
        BrokenStage{"EnemyGroupOffItsSpot",
                    [](json& s) {
                      // The enemies end curve 2 but begin curve 3, which is authored backwards;
                      // hence last point 3 and first point 0.
                      s["PathPoints"][3]["Position"] = {0.5, 0, 16};
                      s["Paths"][2][3] = {0.5, 0, 16};
                      s["Paths"][3][0] = {0.5, 0, 16};
                    },
                    "PathPoints[3].Position should be (0.000000, 0.000000, 16.000000), where every stage has its "
                    "enemy group point"},
        BrokenStage{"TowerOffTheGround",
                    [](json& s) {
                      // Both curves touching the right tower end there, so the last point of each
                      // is raised with it.
                      s["PathPoints"][2]["Position"] = {3, 1, 6};
                      s["Paths"][1][3] = {3, 1, 6};
                      s["Paths"][3][3] = {3, 1, 6};
                    },
                    "PathPoints[2].Position should lie on the ground (y = 0)"},
        BrokenStage{"WalkingEnemyStandsStill", [](json& s) { s["WalkingEnemies"][0]["Speed"] = 0; },
                    "WalkingEnemies[0].Speed should be above 0"}),
    [](const testing::TestParamInfo<BrokenStage>& param) { return param.param.name; });

}  // namespace
}  // namespace tt::test
