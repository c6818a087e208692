#pragma once

namespace tt {

// Stored in the save file by value, so existing values must never be renumbered.
enum class ShopItemType {
  Skin_01 = 0,
};

}  // namespace tt
