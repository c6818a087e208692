/*
 * Builds the shared looks from JSON and checks the shop items as a whole once they are all read.
 * The other fields are taken over as they come, names included, without checking that anything
 * answers to them.
 */
#include "foundation/assets_configuration.h"

#include "foundation/json_field.h"

namespace tt {
namespace {

// The shop finds an item by using its ID as the position in the ID-ordered list.
void CheckIdsHaveNoGaps(const JsonField& field, const std::vector<ShopItemSO>& items) {
  // With n items, IDs that are all within 0..n-1 and never repeat must cover every position, so no
  // separate search for gaps is needed. IDs 2, 0, 1 pass; 0, 1, 3 fail because 3 is outside 0..2.
  std::vector<bool> seen(items.size(), false);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const int id = items[i].ID;
    // The sign is tested first, since a negative ID cast to size_t would become a huge number. The
    // indexing below relies on Fail not returning.
    if (id < 0 || static_cast<std::size_t>(id) >= items.size()) {
      field[i]["ID"].Fail("is " + std::to_string(id) + ", outside 0.." + std::to_string(items.size() - 1));
    }
    if (seen[static_cast<std::size_t>(id)]) field[i]["ID"].Fail("is " + std::to_string(id) + ", used twice");
    seen[static_cast<std::size_t>(id)] = true;
  }
}

}  // namespace

AssetsConfiguration AssetsConfiguration::Parse(const JsonField& root) {
  AssetsConfiguration config;
  config.YardstickUnit = root["YardstickUnit"].As<std::string>();
  const JsonField items = root["AllShopItems"];
  for (std::size_t i = 0; i < items.Size(); ++i) config.AllShopItems.push_back(ShopItemSO::Parse(items[i]));
  // A new save wears skin 0.
  if (config.AllShopItems.empty()) items.Fail("is empty");
  // Needs the complete list, because the allowed range depends on the number of items.
  CheckIdsHaveNoGaps(items, config.AllShopItems);
  config.NormalInputLineColor = ColorGradient::Parse(root["NormalInputLineColor"]);
  config.PerfectInputLineColor = ColorGradient::Parse(root["PerfectInputLineColor"]);
  config.UnitsIcons = root["UnitsIcons"].List<std::string>();
  config.GoldIcon = root["GoldIcon"].As<std::string>();
  config.UICoinTemplate = root["UICoinTemplate"].As<std::string>();
  return config;
}

}  // namespace tt
