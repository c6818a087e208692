#pragma once

#include <string_view>

#include "foundation/configuration.h"

namespace tt {

// Timing and switches of the screens; seconds are game time.
class GUIConfiguration : public TuningAsset<GUIConfiguration> {
 public:
  static constexpr std::string_view kFileName = "GUIConfiguration.json";

  float CoinAnimTime = 1;
  float losePanelDelay = 1.5f;
  bool GuiVisible = true;
  bool physicalBackButtonEnable = true;
  float showScreenTime = 0.7f;
  float hideScreenTime = 0.7f;
  float showPopupTime = 0.7f;
  float hidePopusTime = 0.7f;

  static GUIConfiguration Parse(const JsonField& root);
};

}  // namespace tt
