#pragma once

#include <vector>

#include "foundation/shop_item_type.h"

namespace tt {

// Ownership and choice of one kind of shop item. Skin 0 is owned from the start, so a fresh
// entry always has something to wear.
struct ShopItemData {
  ShopItemType Type = ShopItemType::Skin_01;
  int SelectedItem = 0;
  // In the order they were unlocked.
  std::vector<int> UnlockedItems{0};

  bool operator==(const ShopItemData&) const = default;
};

}  // namespace tt
