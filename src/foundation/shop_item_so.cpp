/*
 * Fills a ShopItemSO from the JSON fields of the same names, turning the two enum fields from text
 * into values through fixed tables.
 */
#include "foundation/shop_item_so.h"

#include "foundation/json_field.h"

namespace tt {

ShopItemSO ShopItemSO::Parse(const JsonField& field) {
  ShopItemSO item;
  item.ID = field["ID"].As<int>();
  item.Tier = field["Tier"].As<int>();
  // Page 0 is the lowest, so 0 passes and -1 is refused.
  if (item.Tier < 0) field["Tier"].Fail("should not be negative");
  item.Type = field["Type"].Enum<ShopItemType>({{"Skin_01", ShopItemType::Skin_01}});
  // Qualified, because inside the struct a plain SkinType names the member.
  item.SkinType = field["SkinType"].Enum<tt::SkinType>(
      {{"None", tt::SkinType::None}, {"Hat", tt::SkinType::Hat}, {"Shirt", tt::SkinType::Shirt},
       {"InHand", tt::SkinType::InHand}});
  item.Icon = field["Icon"].As<std::string>();
  item.SkinTemplate = field["SkinTemplate"].As<std::string>();
  return item;
}

}  // namespace tt
