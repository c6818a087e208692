#pragma once

#include <optional>

#include "foundation/assets_configuration.h"

namespace tt::test {

// Shop items with IDs 0 to count - 1 in place of the shipped ones while it lives, for code that
// checks a save's skins.
struct ShopItems {
  explicit ShopItems(int count) {
    AssetsConfiguration assets;
    for (int id = 0; id < count; ++id) {
      ShopItemSO item;
      item.ID = id;
      assets.AllShopItems.push_back(item);
    }
    AssetsConfiguration::SetInstance(std::move(assets));
  }
  ~ShopItems() { AssetsConfiguration::SetInstance(std::nullopt); }
  ShopItems(const ShopItems&) = delete;
  ShopItems& operator=(const ShopItems&) = delete;
};

}  // namespace tt::test
