#pragma once

#include <string>
#include <string_view>

#include "foundation/configuration.h"

namespace tt {

// How rewarded ads and the consent window behave. The ad service key and the privacy policy
// link are deployment settings ("ad_service_key" and "privacy_policy_url" of
// data/settings/deployment.json), read by the ads code, never stored in this asset.
class AdsDisplaySettingsSO : public TuningAsset<AdsDisplaySettingsSO> {
 public:
  static constexpr std::string_view kFileName = "AdsDisplaySettingsSO.json";

  // Shows the small button that reopens the consent window after it closes.
  bool PrivacySettingsOverlayButton = false;
  // Name of the consent window's icon, resolved by content code; empty for none.
  std::string AppIcon;
  bool RVAdsEnabled = true;
  // The saved level index from which rewarded ads are offered.
  int RewardedAdsMinimalLevel = 0;
  int GameplayCoinsReward = 25;
  // Registers the deployment's test devices (setting "test_device_ids") with the ad service.
  bool DevModeEnable = false;

  static AdsDisplaySettingsSO Parse(const JsonField& root);
};

}  // namespace tt
