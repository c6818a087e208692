/*
 * Checks how a level number is turned into a row of stages. A pattern gives the number of stages
 * per level and picks from lists of hand-made levels; once those run out, levels are drawn at
 * random from two pools. Switches read from text exchange levels before the choice is made. Each
 * test gets temporary level files and a fresh global configuration, and calls ReadRemoteValues
 * before LoadLevel, so the stage names in the result show which path was taken.
 */
#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "flow/level_selection.h"
#include "flow/remote_value_format.h"
#include "foundation/configuration_fixture.h"
#include "level/stage_fixture.h"
#include "platform/math/random.h"

namespace tt::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;

// Entry i is the number of stages of level i, counted from 0. It asks for five levels of one
// stage, five of two and one of three, which leaves three of the four three-stage levels for the
// levels after the pattern.
const std::vector<int> kDefaultPattern{1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 3};
// The pool for the first stage of a generated level; the second and third stages come from the
// later pool. The two share no names, so a stage's name tells which pool it was drawn from.
const std::vector<std::string> kFirstPool{"first_a", "first_b", "first_c"};
const std::vector<std::string> kLaterPool{"later_a", "later_b", "later_c"};

// Five one-stage, five two-stage and four three-stage levels; stage k of level "two_3" is
// "two_3_k", so a result names the level it came from.
class LevelSelectionTest : public ConfigurationTest {
 protected:
  LevelSelectionTest() {
    LevelsConfiguration levels;
    levels.OneStageLevels = WriteLevels("one", 5, 1);
    levels.TwoStageLevels = WriteLevels("two", 5, 2);
    levels.ThreeStageLevels = WriteLevels("three", 4, 3);
    levels.StagesToRandomFirst = kFirstPool;
    levels.StagesToRandom = kLaterPool;
    // Replaces the shared configuration before a test makes its LevelSelection, so the choice is
    // made from the lists written above.
    LevelsConfiguration::SetInstance(std::move(levels));
  }

  // Writes one file per stage and one per level that names its stages, then returns the level
  // names in order. With \"two\", 5 and 2 it returns two_0 to two_4, and two_3 holds two_3_0 and
  // two_3_1. The stages all have the same content, as only their names are compared.
  std::vector<std::string> WriteLevels(const std::string& kind, int count, int stageCount) const {
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i) {
      const std::string level = kind + "_" + std::to_string(i);
      nlohmann::json stages = nlohmann::json::array();
      for (int k = 0; k < stageCount; ++k) {
        const std::string stage = level + "_" + std::to_string(k);
        WriteJson(app.resources() / "levels" / "stages" / (stage + ".json"), GoodStage());
        stages.push_back(stage);
      }
      WriteJson(app.resources() / "levels" / "levels" / (level + ".json"), {{"Stages", stages}});
      names.push_back(level);
    }
    return names;
  }

  static std::vector<std::string> Names(const std::vector<StagePlacement>& placements) {
    std::vector<std::string> names;
    for (const StagePlacement& placement : placements) names.push_back(placement.Stage);
    return names;
  }
  // Hand-made levels can have three stages too, so the length alone does not decide; the first
  // stage must also come from the first pool.
  static bool IsGenerated(const std::vector<std::string>& stages) {
    return stages.size() == 3 && std::find(kFirstPool.begin(), kFirstPool.end(), stages[0]) != kFirstPool.end();
  }
};

struct PatternCase {
  std::vector<int> pattern;
  int level;
  std::vector<std::string> stages;  // empty: a generated level
};

TEST_F(LevelSelectionTest, HandMadeLevelsFollowThePatternThenTheUnusedThreeStageLevels) {
  // Level 10 takes three_0 as the pattern's one three-stage entry, levels 11 to 13 take three_1 to
  // three_3 from beyond the pattern, and from 14 on nothing hand-made is left. In the pattern 2,
  // 1, 2, 3, 1, level 2 is the second 2 and so gets two_1, while level 5 lies past the end and
  // continues at three_1. A position whose count has no list, or whose list is used up, gives a
  // generated level.
  const PatternCase cases[] = {
      {kDefaultPattern, 0, {"one_0_0"}},
      {kDefaultPattern, 4, {"one_4_0"}},
      {kDefaultPattern, 5, {"two_0_0", "two_0_1"}},
      {kDefaultPattern, 9, {"two_4_0", "two_4_1"}},
      {kDefaultPattern, 10, {"three_0_0", "three_0_1", "three_0_2"}},
      {kDefaultPattern, 11, {"three_1_0", "three_1_1", "three_1_2"}},
      {kDefaultPattern, 12, {"three_2_0", "three_2_1", "three_2_2"}},
      {kDefaultPattern, 13, {"three_3_0", "three_3_1", "three_3_2"}},
      {kDefaultPattern, 14, {}},
      {kDefaultPattern, 40, {}},
      // Interleaved counts index each list by its own occurrences.
      {{2, 1, 2, 3, 1}, 2, {"two_1_0", "two_1_1"}},
      {{2, 1, 2, 3, 1}, 4, {"one_1_0"}},
      {{2, 1, 2, 3, 1}, 5, {"three_1_0", "three_1_1", "three_1_2"}},
      // More positions of a kind than levels of it, and counts the lists do not have.
      {{1, 1, 1, 1, 1, 1}, 5, {}},
      {{4, 0, -1}, 0, {}},
      {{4, 0, -1}, 2, {}},
      {{4, 0, -1}, 3, {"three_0_0", "three_0_1", "three_0_2"}},
      // Without a pattern every level continues the three-stage list from its start.
      {{}, 0, {"three_0_0", "three_0_1", "three_0_2"}},
      {{}, 3, {"three_3_0", "three_3_1", "three_3_2"}},
      {{}, 4, {}},
  };
  for (const PatternCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " of a pattern of " << c.pattern.size());
    LevelSelection selection;
    selection.ReadRemoteValues(c.pattern, "");
    const std::vector<std::string> stages = Names(selection.LoadLevel(c.level));
    if (c.stages.empty()) EXPECT_TRUE(IsGenerated(stages)) << ::testing::PrintToString(stages);
    else EXPECT_EQ(stages, c.stages);
  }
}

TEST_F(LevelSelectionTest, StagesStandInARowAlongTheTrack) {
  LevelSelection selection;
  selection.ReadRemoteValues(kDefaultPattern, "");
  // One hand-made and one generated level: both have three stages and share the same places, 25
  // units apart from -11 on.
  for (const int level : {10, 14}) {
    const std::vector<StagePlacement> placements = selection.LoadLevel(level);
    ASSERT_EQ(placements.size(), 3u);
    EXPECT_EQ(placements[0].Position, glm::vec3(0, 0, -11));
    EXPECT_EQ(placements[1].Position, glm::vec3(0, 0, 14));
    EXPECT_EQ(placements[2].Position, glm::vec3(0, 0, 39));
  }
}

struct SwitchCase {
  std::string text;
  int level;
  std::string firstStage;
};

TEST_F(LevelSelectionTest, SwitchesCountLevelsFromOneAndCompose) {
  // The text counts from 1 and LoadLevel from 0, so \"(3,5)\" exchanges levels 2 and 4. Pairs
  // apply from left to right: \"(1,2)(2,3)\" turns the order 0, 1, 2 into 1, 0, 2 and then into 1,
  // 2, 0. A group with a single number, as in \"(3,5)(7)\", changes nothing and does not disturb
  // the pair before it.
  const SwitchCase cases[] = {
      {"(3,5)", 2, "one_4_0"},
      {"(3,5)", 4, "one_2_0"},
      {"(3,5)", 3, "one_3_0"},
      {"(3,5)(7,9)", 6, "two_3_0"},
      {"(3,5)(7,9)", 8, "two_1_0"},
      {"(1,2)(2,3)", 0, "one_1_0"},
      {"(1,2)(2,3)", 1, "one_2_0"},
      {"(1,2)(2,3)", 2, "one_0_0"},
      {"(3,3)", 2, "one_2_0"},
      {"(3,5)(7)", 6, "two_1_0"},
      {"(3,5)(7)", 4, "one_2_0"},
      {"(1,11)", 0, "three_0_0"},
      {"(1,15)", 0, "first_"},
  };
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(c.text + " at level " + std::to_string(c.level));
    LevelSelection selection;
    selection.ReadRemoteValues(kDefaultPattern, c.text);
    const std::vector<StagePlacement> placements = selection.LoadLevel(c.level);
    ASSERT_FALSE(placements.empty());
    // Compared by prefix because \"(1,15)\" brings a generated level to the front, and which stage
    // of the first pool it starts with is random.
    EXPECT_THAT(placements[0].Stage, ::testing::StartsWith(c.firstStage));
  }
}

TEST_F(LevelSelectionTest, AMalformedSwitchKeepsThePatternAndSwitchesNothing) {
  LevelSelection selection;
  // The first pair is well formed, yet it must not take effect when a later one fails: level 2
  // stays one_2. The pattern is kept in spite of the exception, as level 5 still has its two
  // stages.
  EXPECT_THROW(selection.ReadRemoteValues(kDefaultPattern, "(3,5)(x,9)"), RemoteValueFormatError);
  EXPECT_THAT(Names(selection.LoadLevel(2)), ElementsAre("one_2_0"));
  EXPECT_THAT(Names(selection.LoadLevel(5)), ElementsAre("two_0_0", "two_0_1"));
}

TEST_F(LevelSelectionTest, ASwitchOutsideTheLevelsASaveHoldsIsRefused) {
  // Covers zero, negative numbers and numbers that are too large. The last one is 2^32 + 3, which
  // cut down to 32 bits would read as 3 and pass for the harmless pair \"(3,3)\".
  for (const char* text : {"(0,3)", "(-2147483648,1)", "(2,-5)", "(3,1000001)", "(3,4294967299)"}) {
    SCOPED_TRACE(text);
    LevelSelection selection;
    EXPECT_THROW(selection.ReadRemoteValues(kDefaultPattern, text), RemoteValueFormatError);
    EXPECT_THAT(Names(selection.LoadLevel(2)), ElementsAre("one_2_0"));
  }
}

TEST_F(LevelSelectionTest, GeneratedLevelsDrawFromThePoolsWithoutRepeatingTheLastPick) {
  // A fixed seed makes the draws repeatable, so the check at the end that each stage turns up
  // cannot fail by chance from run to run.
  engine::Random::InitState(7);
  LevelSelection selection;
  selection.ReadRemoteValues(kDefaultPattern, "");
  std::set<std::string> seen;
  std::vector<std::string> previous;
  for (int level = 14; level < 64; ++level) {
    const std::vector<std::string> stages = Names(selection.LoadLevel(level));
    ASSERT_EQ(stages.size(), 3u);
    EXPECT_THAT(kFirstPool, Contains(stages[0]));
    EXPECT_THAT(kLaterPool, Contains(stages[1]));
    EXPECT_THAT(kLaterPool, Contains(stages[2]));
    EXPECT_NE(stages[1], stages[2]);
    if (!previous.empty()) {
      EXPECT_NE(stages[0], previous[0]) << "level " << level;
      // The second and third stages share one pool, so the last pick before this level's second
      // stage is the previous level's third stage.
      EXPECT_NE(stages[1], previous[2]) << "level " << level;
    }
    seen.insert(stages.begin(), stages.end());
    previous = stages;
  }
  EXPECT_EQ(seen.size(), kFirstPool.size() + kLaterPool.size()) << "every pooled stage gets drawn";
}

TEST_F(LevelSelectionTest, TheSameSeedGeneratesTheSameLevels) {
  // Each run sets the seed again and uses a new LevelSelection, so neither the random state nor
  // the remembered last picks carry over from the first run to the second.
  const auto generate = [] {
    engine::Random::InitState(42);
    LevelSelection selection;
    selection.ReadRemoteValues(kDefaultPattern, "");
    std::vector<std::string> stages;
    for (int level = 20; level < 25; ++level)
      for (std::string& stage : Names(selection.LoadLevel(level))) stages.push_back(std::move(stage));
    return stages;
  };
  EXPECT_EQ(generate(), generate());
}

TEST_F(LevelSelectionTest, AGeneratedLevelNeedsBothPools) {
  // Works on a copy of the configuration, empties the later pool and installs it before the
  // selection is made. Level 14 is the first one past the hand-made levels, so it has to draw from
  // that pool.
  LevelsConfiguration levels = LevelsConfiguration::instance();
  levels.StagesToRandom.clear();
  LevelsConfiguration::SetInstance(std::move(levels));
  LevelSelection selection;
  selection.ReadRemoteValues(kDefaultPattern, "");
  EXPECT_THROW(selection.LoadLevel(14), std::out_of_range);
}

}  // namespace
}  // namespace tt::test
