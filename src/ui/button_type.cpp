/*
 * Gives each button its enumerator's spelling as text. EventsManager tests the end of that text
 * for "RV", so a changed spelling can change which buttons count as rewarded.
 */
#include "ui/button_type.h"

namespace tt {

std::string_view ButtonTypeName(ButtonType type) {
  switch (type) {
    case ButtonType::ShopOpen: return "ShopOpen";
    case ButtonType::Restart: return "Restart";
    case ButtonType::HomeScreen: return "HomeScreen";
    case ButtonType::UnlockSkin_VC: return "UnlockSkin_VC";
    case ButtonType::SkipLevel_RV: return "SkipLevel_RV";
    case ButtonType::Revive_RV: return "Revive_RV";
    case ButtonType::Roulette_RV: return "Roulette_RV";
    case ButtonType::AddCoins_RV: return "AddCoins_RV";
    case ButtonType::UnlockSkin_RV: return "UnlockSkin_RV";
    case ButtonType::RateBoxRate: return "RateBoxRate";
    case ButtonType::RateBoxClose: return "RateBoxClose";
  }
  // Reached only by a value outside the enumerators, such as 1, which the enum skips.
  return "Unknown";
}

}  // namespace tt
