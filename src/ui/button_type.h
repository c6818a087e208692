#pragma once

#include <cstdint>
#include <string_view>

namespace tt {

// The buttons whose presses are reported; the payload of "OnButtonClick". Names ending in "RV"
// are the rewarded-ad buttons.
enum class ButtonType : std::int32_t {
  ShopOpen = 0,
  Restart = 2,
  HomeScreen = 3,
  UnlockSkin_VC = 4,
  SkipLevel_RV = 5,
  Revive_RV = 6,
  Roulette_RV = 7,
  AddCoins_RV = 8,
  UnlockSkin_RV = 9,
  RateBoxRate = 10,
  RateBoxClose = 11,
};

// The enumerator's name, such as "SkipLevel_RV".
std::string_view ButtonTypeName(ButtonType type);

}  // namespace tt
