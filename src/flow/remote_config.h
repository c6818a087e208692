#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "flow/level_switch.h"
#include "flow/loading.h"
#include "foundation/bush_parameters.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace tt {

// The values tuned after release: registers the built-in defaults with the remote configuration
// service, fetches and activates the current values once at start-up, announces
// "RemoteConfigsLoaded", and reads them in their formats. Kept across the change of scene.
class RemoteConfig : public engine::Component, public ILoading {
 public:
  static constexpr std::string_view LevelPattern = "level_pattern_";
  static constexpr std::string_view LevelSwitch = "level_switch";
  static constexpr std::string_view LevelRewardRange = "level_reward_range";
  static constexpr std::string_view ChestRewardRange = "chest_reward_range";
  static constexpr std::string_view ChestArmy = "chest_army_range";
  static constexpr std::string_view ChestReduceArmy = "chest_reduce_army_range";
  static constexpr std::string_view ReviveArmyAdded = "revive_army";
  static constexpr std::string_view ShopRvCoins = "add_coins_shop";
  static constexpr std::string_view ShopSkinUnlockStartPrice = "unlock_skin_start_price";
  static constexpr std::string_view ShopSkinUnlockPriceStep = "unlock_skin_price_jump";
  static constexpr std::string_view RateUsAfterLevel = "rate_us_first_shown";
  static constexpr std::string_view RvNoThanksDelay = "rv_no_thanks_delay";
  static constexpr std::string_view IsCheatButtonEnabled = "cheat_button";
  static constexpr std::string_view EndOfLevelMultiplier = "End_of_level_multiple";
  static constexpr std::string_view EndOfLevelMaxCoins = "End_of_level_total_coins_given";
  static constexpr std::string_view AndroidRvId = "rvAndroid";

  // False until this process's values have been activated and announced.
  static inline bool DataFetched = false;

  void Awake() override;
  // Starts the fetch sequence; `callback` runs at its end.
  void Load(std::function<void()> callback) override;

  // Each reads the activated value, or the default. A value not in the key's format or outside
  // its range (RemoteValueRanges) leaves the key's default in use, with one warning.
  static int GetInt(std::string_view key);
  static float GetFloat(std::string_view key);
  static std::string GetString(std::string_view key);
  static std::pair<int, int> GetRange(std::string_view key);
  static std::vector<BushParameters> GetBushParameters();
  static std::vector<int> GetLevelPattern();
  static tt::LevelSwitch GetLevelSwitch();
  // "X2" multiplies by 2, "+10" adds 10; any other first character gives no type. Raises a
  // RemoteValueFormatError for a number that does not read or is out of its range.
  static BushParameters ParseBushParameters(std::string_view text);

 private:
  engine::Routine FetchSequence(std::function<void()> callback);
  void LogTimeSinceStart(std::string_view step) const;
};

}  // namespace tt
