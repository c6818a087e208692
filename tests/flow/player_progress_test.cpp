/*
 * Checks what a progress record derives from its stored members. The quit date is worked out from
 * appQuitTime when FillData is called, so the minutes must be set first.
 */
#include "flow/player_progress.h"

#include <chrono>

#include <gtest/gtest.h>

namespace tt {
namespace {

using namespace std::chrono_literals;

TEST(PlayerProgressTest, ShowsLevelsCountedFromOne) {
  PlayerProgress progress;
  EXPECT_EQ(progress.GUILevel(), 1);
  EXPECT_EQ(progress.NextGUILevel(), 2);
  progress.Level = 9;
  EXPECT_EQ(progress.GUILevel(), 10);
  EXPECT_EQ(progress.NextGUILevel(), 11);
}

TEST(PlayerProgressTest, StartsOwningAndWearingSkinZero) {
  PlayerProgress progress;
  ASSERT_EQ(progress.itemsData.size(), 1u);
  // Comparing addresses shows that SkinsData gives the stored entry itself, so edits through it
  // reach itemsData.
  EXPECT_EQ(&progress.SkinsData(), &progress.itemsData.front());
  EXPECT_EQ(progress.SkinsData(), (ShopItemData{ShopItemType::Skin_01, 0, {0}}));
}

TEST(PlayerProgressTest, FillDataTurnsTheQuitMinutesIntoADate) {
  PlayerProgress progress;
  // 1063994400 minutes are 738885 days, which lead from the start of year 1 to 2024-01-01; 90.5
  // more give 01:30:30.
  progress.appQuitTime = 1063994400 + 90.5;
  progress.FillData();
  EXPECT_EQ(progress.appQuitDateTime,
            std::chrono::local_days{std::chrono::year{2024} / 1 / 1} + 1h + 30min + 30s);
}

}  // namespace
}  // namespace tt
