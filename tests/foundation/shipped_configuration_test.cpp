/*
 * Reads the shipped configuration through the shared instances and checks relations between assets
 * that loading alone need not reveal. The shop test treats ids and tiers as consecutive numbers
 * from zero, and the unit test treats several lists as columns of one table indexed by level. Size
 * checks are assertions, so a list of the wrong length ends the test before it is indexed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "foundation/configuration_fixture.h"

namespace tt::test {
namespace {

// The tuning assets of the repository's data folder, as the game ships them.
class ShippedConfigurationTest : public ConfigurationTest {
 protected:
  ShippedConfigurationTest() : ConfigurationTest(std::filesystem::path(TT_SOURCE_DATA)) {}
};

TEST_F(ShippedConfigurationTest, EveryAssetLoads) { EXPECT_NO_THROW(Configuration::LoadAll()); }

TEST_F(ShippedConfigurationTest, ShopIdsRunWithoutGapsAndEveryTierHasSkins) {
  const std::vector<ShopItemSO>& items = AssetsConfiguration::instance().AllShopItems;
  std::vector<int> ids;
  std::map<int, int> perTier;
  for (const ShopItemSO& item : items) {
    ids.push_back(item.ID);
    ++perTier[item.Tier];
  }
  std::sort(ids.begin(), ids.end());
  // After sorting, each id must equal its index: 0, 1, 3 stops at index 2, and so does 0, 1, 1.
  for (std::size_t i = 0; i < ids.size(); ++i) ASSERT_EQ(ids[i], static_cast<int>(i));

  ASSERT_GE(perTier.size(), 3u) << "a coin page and at least two rewarded-ad pages";
  // The map is ordered, so its last key is the highest tier. Tiers 0, 1, 3 give 3 against a size
  // of 3 less 1, and fail.
  EXPECT_EQ(perTier.rbegin()->first, static_cast<int>(perTier.size()) - 1) << "a tier is skipped";
  for (const auto& [tier, count] : perTier) EXPECT_GT(count, 1) << "tier " << tier;

  // The assertions above guarantee an item with id 0, so the iterator can be dereferenced.
  const auto defaultLook = std::find_if(items.begin(), items.end(), [](const ShopItemSO& item) { return item.ID == 0; });
  EXPECT_EQ(defaultLook->SkinType, SkinType::None);
  EXPECT_EQ(defaultLook->Tier, 0);
  std::set<SkinType> kinds;
  for (const ShopItemSO& item : items) kinds.insert(item.SkinType);
  EXPECT_EQ(kinds, (std::set<SkinType>{SkinType::None, SkinType::Hat, SkinType::Shirt, SkinType::InHand}));
}

// Gates merge soldiers and give back removed power as smaller soldiers, so the level lists
// must line up and be worth merging.
TEST_F(ShippedConfigurationTest, UnitLevelsLineUpAndAMergeNeverLosesPower) {
  const GameplayConfiguration& gameplay = GameplayConfiguration::instance();
  const std::vector<int>& power = gameplay.UnitsPowerLevels;
  ASSERT_EQ(gameplay.UnitsNeededToMerge.size(), power.size());
  ASSERT_EQ(AssetsConfiguration::instance().UnitsIcons.size(), power.size());
  ASSERT_EQ(gameplay.YardstickRagdollForces.size(), power.size());
  EXPECT_EQ(power[0], 1) << "removed power must come back whole";
  // The last level has nothing to merge into and is left out.
  for (std::size_t level = 0; level + 1 < power.size(); ++level) {
    EXPECT_GE(gameplay.UnitsNeededToMerge[level], 2) << "level " << level;
    EXPECT_GE(power[level + 1], gameplay.UnitsNeededToMerge[level] * power[level]) << "merging level " << level;
  }
}

}  // namespace
}  // namespace tt::test
