#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/color_gradient.h"
#include "foundation/configuration.h"
#include "foundation/shop_item_so.h"

namespace tt {

// Shared looks and templates. Templates and pictures are built in code, so the asset names
// them and content code resolves the names.
class AssetsConfiguration : public TuningAsset<AssetsConfiguration> {
 public:
  static constexpr std::string_view kFileName = "AssetsConfiguration.json";

  std::string YardstickUnit;
  // Every skin; their IDs run 0, 1, 2, ... without gaps, in any order.
  std::vector<ShopItemSO> AllShopItems;
  ColorGradient NormalInputLineColor;
  ColorGradient PerfectInputLineColor;
  // One per unit level.
  std::vector<std::string> UnitsIcons;
  std::string GoldIcon;
  std::string UICoinTemplate;

  static AssetsConfiguration Parse(const JsonField& root);
};

}  // namespace tt
