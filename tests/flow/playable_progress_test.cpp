/*
 * Checks that MakePlayable brings a progress record into the ranges the game can use, changing it
 * in place and returning one text per changed member. Each table row spoils one default record and
 * edits a second one into the expected result, so a row states just its differences from the
 * default. Both the texts and the whole record are compared, so a change to a member the row does
 * not name fails too.
 */
#include "flow/playable_progress.h"

#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tt {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr int kShopItems = 6;  // IDs 0 to 5

TEST(MakePlayableTest, BringsEachUnplayableValueToTheNearestPlayableOne) {
  struct Case {
    const char* name;
    std::function<void(PlayerProgress&)> spoil;
    std::function<void(PlayerProgress&)> expected;  // applied to a fresh record
    std::vector<std::string> repairs;
  };
  // Copies its arguments into the closure, which is called long after this call has ended;
  // captured by reference they would be gone by then.
  const auto skins = [](std::vector<int> unlocked, int selected) {
    return [=](PlayerProgress& p) {
      p.SkinsData().UnlockedItems = unlocked;
      p.SkinsData().SelectedItem = selected;
    };
  };
  // A selection outside the shop moves to the first unlocked item in stored order, so {4, 2} with
  // 6 gives 4 and not the smaller 2; with nothing unlocked it moves to 0. Filtering keeps the
  // order too: [0,77,3,-1] becomes [0,3].
  const Case cases[] = {
      {"negative level", [](PlayerProgress& p) { p.Level = -5; }, [](PlayerProgress&) {}, {"Level -5 -> 0"}},
      {"enormous level", [](PlayerProgress& p) { p.Level = 2147483647; }, [](PlayerProgress& p) { p.Level = 999999; },
       {"Level 2147483647 -> 999999"}},
      {"negative coins", [](PlayerProgress& p) { p.coins = -1; }, [](PlayerProgress&) {}, {"coins -1 -> 0"}},
      {"no starting units", [](PlayerProgress& p) { p.startingUnits = 0; }, [](PlayerProgress&) {}, {"startingUnits 0 -> 1"}},
      {"negative starting units", [](PlayerProgress& p) { p.startingUnits = -3; }, [](PlayerProgress&) {},
       {"startingUnits -3 -> 1"}},
      {"enormous starting units", [](PlayerProgress& p) { p.startingUnits = 100000; },
       [](PlayerProgress& p) { p.startingUnits = 1000; }, {"startingUnits 100000 -> 1000"}},
      {"unknown unlocked items", skins({0, 77, 3, -1}, 3), skins({0, 3}, 3),
       {"itemsData[0].UnlockedItems [0,77,3,-1] -> [0,3]"}},
      {"selected skin past the shop", skins({4, 2}, 6), skins({4, 2}, 4), {"itemsData[0].SelectedItem 6 -> 4"}},
      {"selected skin below 0, nothing unlocked", skins({}, -1), skins({}, 0), {"itemsData[0].SelectedItem -1 -> 0"}},
      {"several members at once",
       [](PlayerProgress& p) {
         p.Level = -1;
         p.coins = -7;
         p.SkinsData().SelectedItem = 99;
       },
       [](PlayerProgress&) {}, {"Level -1 -> 0", "coins -7 -> 0", "itemsData[0].SelectedItem 99 -> 0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayerProgress progress;
    c.spoil(progress);
    PlayerProgress expected;
    c.expected(expected);

    EXPECT_EQ(MakePlayable(progress, kShopItems), c.repairs);
    EXPECT_EQ(progress, expected);
  }
}

TEST(MakePlayableTest, LeavesAPlayableRecordAlone) {
  PlayerProgress progress;
  // The largest Level and startingUnits sit on their inclusive bounds, while coins may use the
  // whole positive int range.
  progress.Level = 999999;
  progress.coins = 2147483647;
  progress.startingUnits = 1000;
  progress.SkinsData().UnlockedItems = {0, 5, 3};
  progress.SkinsData().SelectedItem = 2;  // a shop item not unlocked still plays
  const PlayerProgress before = progress;

  EXPECT_THAT(MakePlayable(progress, kShopItems), IsEmpty());
  EXPECT_EQ(progress, before);
}

TEST(MakePlayableTest, RepairsEveryEntryOfItemsData) {
  PlayerProgress progress;
  // A default record already holds entry 0, so this one is reported as itemsData[1]. Its selection
  // 8 moves to 1, the one item left in its list.
  progress.itemsData.push_back({ShopItemType::Skin_01, 8, {1, 8}});
  EXPECT_THAT(MakePlayable(progress, kShopItems),
              ElementsAre("itemsData[1].UnlockedItems [1,8] -> [1]", "itemsData[1].SelectedItem 8 -> 1"));
}

}  // namespace
}  // namespace tt
