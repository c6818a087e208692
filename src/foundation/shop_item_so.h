#pragma once

#include <string>

#include "foundation/shop_item_type.h"

namespace tt {

class JsonField;

// Where a skin sits on a soldier; None wears nothing.
enum class SkinType { None = 0, Hat = 1, Shirt = 2, InHand = 3 };

// One skin of the shop.
struct ShopItemSO {
  // The position in the shop's ID-ordered list, and what the save file stores.
  int ID = 0;
  // The shop page: 0 is bought with coins, higher pages are unlocked by rewarded ads.
  int Tier = 0;
  ShopItemType Type = ShopItemType::Skin_01;
  tt::SkinType SkinType = tt::SkinType::None;
  // Names of the grid picture and of the look put on the soldiers; content code resolves them.
  std::string Icon;
  std::string SkinTemplate;

  static ShopItemSO Parse(const JsonField& field);
};

}  // namespace tt
