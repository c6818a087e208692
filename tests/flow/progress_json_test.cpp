/*
 * Pins the JSON text of a progress record in both directions. Writing gives compact text with the
 * members in a fixed order. Reading starts from the default record, replaces the members it finds
 * and throws ProgressFormatError with an exact reason when the text does not fit. It does not
 * judge whether the game can play the values: negative coins come back unchanged.
 */
#include "flow/progress_json.h"

#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace tt {
namespace {

TEST(ProgressJsonTest, WritesAFreshRecordExactly) {
  EXPECT_EQ(ProgressToJson(PlayerProgress{}),
            R"({"Level":0,"globalLevelDoneCount":0,"tutorialDone":false,"startingUnits":1,"coins":0,)"
            R"("allCoinsCollected":0,"itemsData":[{"Type":0,"SelectedItem":0,"UnlockedItems":[0]}],)"
            R"("musicOn":true,"sfxOn":true,"hapticOn":true,"settingsOn":false,"appQuitTime":0.0,)"
            R"("finishedTutorials":0,"antiResurection":false})");
}

TEST(ProgressJsonTest, EveryFieldGoesToItsOwnMemberAndComesBack) {
  // Every member set here differs from its default, so one that is skipped in writing or reading
  // shows up in the comparison.
  PlayerProgress progress;
  progress.Level = 12;
  progress.globalLevelDoneCount = 40;
  progress.tutorialDone = true;
  progress.startingUnits = 3;
  progress.coins = -5;
  progress.allCoinsCollected = std::numeric_limits<int>::max();
  // The second entry's empty list has to come back empty and not as the default [0], which is
  // meant for an absent member.
  progress.itemsData = {ShopItemData{ShopItemType::Skin_01, 5, {0, 3, 5}}, ShopItemData{ShopItemType::Skin_01, 0, {}}};
  progress.musicOn = false;
  progress.sfxOn = false;
  progress.hapticOn = false;
  progress.settingsOn = true;
  progress.appQuitTime = 1064545123.5;
  progress.finishedTutorials = std::numeric_limits<int>::min();
  progress.antiResurection = true;

  const std::string json = ProgressToJson(progress);
  EXPECT_EQ(json,
            R"({"Level":12,"globalLevelDoneCount":40,"tutorialDone":true,"startingUnits":3,"coins":-5,)"
            R"("allCoinsCollected":2147483647,"itemsData":[{"Type":0,"SelectedItem":5,"UnlockedItems":[0,3,5]},)"
            R"({"Type":0,"SelectedItem":0,"UnlockedItems":[]}],"musicOn":false,"sfxOn":false,"hapticOn":false,)"
            R"("settingsOn":true,"appQuitTime":1064545123.5,"finishedTutorials":-2147483648,"antiResurection":true})");
  EXPECT_EQ(ProgressFromJson(json), progress);
}

TEST(ProgressJsonTest, WritesTheQuitTimeShortestAsADoubleThatReadsBackExactly) {
  const struct {
    double minutes;
    const char* written;
  } cases[] = {
      {0, "0.0"},
      {1064545123, "1064545123.0"},
      {1064545123.456789, "1064545123.456789"},
      {0.1, "0.1"},
      {5e-324, "5e-324"},
  };
  for (const auto& c : cases) {
    PlayerProgress progress;
    progress.appQuitTime = c.minutes;
    const std::string json = ProgressToJson(progress);
    // The closing comma makes the search cover the whole number; without it "0.1" would also be
    // found in a longer text such as 0.12.
    EXPECT_NE(json.find(std::string("\"appQuitTime\":") + c.written + ","), std::string::npos) << json;
    // Exact equality is intended, because the shortest text still has to name the same double,
    // down to 5e-324, the smallest positive one.
    EXPECT_EQ(ProgressFromJson(json).appQuitTime, c.minutes) << c.written;
  }
}

TEST(ProgressJsonTest, AbsentMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
  // The Level inside "extra" must not reach the record. An integer is accepted for the double
  // appQuitTime, though the reverse, 2.0 for an int, is refused in the next test. The entry names
  // no UnlockedItems and so keeps [0].
  const PlayerProgress read = ProgressFromJson(
      R"({"extra":{"Level":99},"Level":3,"appQuitTime":5,"itemsData":[{"SelectedItem":4,"Colour":"red"}]})");
  PlayerProgress expected;
  expected.Level = 3;
  expected.appQuitTime = 5;
  expected.itemsData = {ShopItemData{ShopItemType::Skin_01, 4, {0}}};
  EXPECT_EQ(read, expected);
}

TEST(ProgressJsonTest, RefusesWhatIsNotAProgressObject) {
  // The reason names the innermost member and not its path, as with "UnlockedItems" for a bad
  // element of that list. The two coins values lie one step outside the int range on either side,
  // and "{} {}" shows that text after the object is refused.
  const struct {
    const char* json;
    const char* reason;
  } cases[] = {
      {"{", "not JSON"},
      {"{} {}", "not JSON"},
      {"null", "not a JSON object"},
      {R"({"Level":1.5})", R"("Level" is not an integer)"},
      {R"({"Level":2.0})", R"("Level" is not an integer)"},
      {R"({"Level":true})", R"("Level" is not an integer)"},
      {R"({"coins":2147483648})", R"("coins" is out of the int range)"},
      {R"({"coins":-2147483649})", R"("coins" is out of the int range)"},
      {R"({"musicOn":1})", R"("musicOn" is not a boolean)"},
      {R"({"appQuitTime":"0"})", R"("appQuitTime" is not a number)"},
      {R"({"appQuitTime":-1})", R"("appQuitTime" is not a date of the years 1 to 9999)"},
      {R"({"appQuitTime":1e300})", R"("appQuitTime" is not a date of the years 1 to 9999)"},
      {R"({"itemsData":{}})", R"("itemsData" is not an array)"},
      {R"({"itemsData":[]})", R"("itemsData" is empty)"},
      {R"({"itemsData":[0]})", R"("itemsData" holds something that is not an object)"},
      {R"({"itemsData":[{"Type":1}]})", R"("Type" is not a shop item type)"},
      {R"({"itemsData":[{"UnlockedItems":0}]})", R"("UnlockedItems" is not an array)"},
      {R"({"itemsData":[{"UnlockedItems":[0,"3"]}]})", R"("UnlockedItems" is not an integer)"},
  };
  for (const auto& c : cases) {
    try {
      ProgressFromJson(c.json);
      // Reached when nothing was thrown. It records the failure without leaving the test, so the
      // remaining rows still run.
      ADD_FAILURE() << c.json << " was accepted";
    } catch (const ProgressFormatError& error) {
      EXPECT_STREQ(error.what(), c.reason) << c.json;
    }
  }
}

}  // namespace
}  // namespace tt
