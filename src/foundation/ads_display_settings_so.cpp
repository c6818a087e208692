/*
 * Builds the ad settings from their JSON object. Parsing starts from a default-constructed object
 * and hands each field's present value to Or as the fallback, so the defaults are written once, in
 * the class definition.
 */
#include "foundation/ads_display_settings_so.h"

#include "foundation/json_field.h"

namespace tt {

AdsDisplaySettingsSO AdsDisplaySettingsSO::Parse(const JsonField& root) {
  AdsDisplaySettingsSO settings;
  settings.PrivacySettingsOverlayButton = root["PrivacySettingsOverlayButton"].Or(settings.PrivacySettingsOverlayButton);
  settings.AppIcon = root["AppIcon"].Or(settings.AppIcon);
  settings.RVAdsEnabled = root["RVAdsEnabled"].Or(settings.RVAdsEnabled);
  settings.RewardedAdsMinimalLevel = root["RewardedAdsMinimalLevel"].Or(settings.RewardedAdsMinimalLevel);
  settings.GameplayCoinsReward = root["GameplayCoinsReward"].Or(settings.GameplayCoinsReward);
  settings.DevModeEnable = root["DevModeEnable"].Or(settings.DevModeEnable);
  return settings;
}

}  // namespace tt
