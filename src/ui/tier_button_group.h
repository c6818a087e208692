#pragma once

#include <vector>

#include "platform/core/ref.h"
#include "ui/shop_item_button.h"

namespace tt {

// The cells of one shop page, in the order the page's skins fill them.
struct TierButtonGroup {
  std::vector<engine::Ref<ShopItemButton>> Buttons;
};

}  // namespace tt
