/*
 * Holds the table that says which integers a remote value may carry, and looks rows up in it. A
 * row is identified by its key together with the kind of entry, so one key can have different
 * limits for different entries. The table is built at compile time and never changes. Callers
 * either view it whole or ask for a single range.
 */
#include "flow/remote_value_ranges.h"

#include <array>
#include <cstdint>

#include "flow/playable_bounds.h"
#include "flow/remote_config.h"

namespace tt::RemoteValueRanges {
namespace {

using R = RemoteConfig;

// Widened to 64 bits before the 1 is added, so the sum is not computed in a narrower type.
constexpr std::int64_t kLevels = std::int64_t{kHighestLevel} + 1;
constexpr std::int64_t kSoldiers = kMostSoldiersMadeAtOnce;
constexpr std::int64_t kCoins = kMostCoinsOfALevel;

// Both ends of a range are allowed: a "+" entry of 1 passes and 0 does not. Lookups take the first
// matching row, so a second row with the same key and entries would never be reached.
constexpr std::array kRules{
    RemoteIntegerRule{R::LevelPattern, "", {INT32_MIN, INT32_MAX}, "stages of the level at that place; a count the levels configuration does not list gives a generated level"},
    RemoteIntegerRule{R::LevelSwitch, "", {1, kLevels}, "levels counted from 1, up to the highest level a save holds"},
    RemoteIntegerRule{R::LevelRewardRange, "", {0, kCoins}, "coins, no more than a level may give"},
    RemoteIntegerRule{R::ChestRewardRange, "", {0, kCoins}, "coins of a coin bush, no more than a level may give"},
    RemoteIntegerRule{R::ChestArmy, "X", {2, 10}, "multiplies every soldier passing the bush: 10 turns 100 into 1,000"},
    RemoteIntegerRule{R::ChestArmy, "+", {1, kSoldiers}, "soldiers one bush makes at once"},
    RemoteIntegerRule{R::ChestReduceArmy, "", {-kSoldiers, kSoldiers}, "soldiers a bad bush removes, the sign ignored"},
    RemoteIntegerRule{R::ReviveArmyAdded, "", {0, kSoldiers}, "soldiers a revive makes at once"},
    RemoteIntegerRule{R::ShopRvCoins, "", {0, kCoins}, "coins of one rewarded ad"},
    RemoteIntegerRule{R::ShopSkinUnlockStartPrice, "", {0, kCoins}, "coins"},
    RemoteIntegerRule{R::ShopSkinUnlockPriceStep, "", {0, kCoins}, "coins"},
    RemoteIntegerRule{R::RateUsAfterLevel, "", {1, kLevels}, "a level number as the player sees it"},
    RemoteIntegerRule{R::IsCheatButtonEnabled, "", {0, 1}, "off or on"},
    RemoteIntegerRule{R::EndOfLevelMultiplier, "", {1, 100}, "the highest yardstick multiplier; below 1 would take coins away"},
    RemoteIntegerRule{R::EndOfLevelMaxCoins, "", {0, kCoins}, "the most coins a level may give"},
};

}  // namespace

// The span points at static data, so it stays valid for the whole run.
std::span<const RemoteIntegerRule> Rules() { return kRules; }

// Both parts must match exactly. ChestArmy has rows for "X" and "+" only, so asking for it with
// the default "" gives nothing.
std::optional<IntegerRange> Of(std::string_view key, std::string_view entries) {
  for (const RemoteIntegerRule& rule : kRules)
    if (rule.Key == key && rule.Entries == entries) return rule.Range;
  return std::nullopt;
}

}  // namespace tt::RemoteValueRanges
