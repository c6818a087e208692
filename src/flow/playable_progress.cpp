/*
 * Repairs a progress record in place and lists what was changed. MakePlayable works out a playable
 * value for each checked member and hands it to Repair, which compares, notes the difference and
 * stores it. The list is empty exactly when nothing was changed.
 */
#include "flow/playable_progress.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "flow/playable_bounds.h"

namespace tt {
namespace {

std::string Text(int value) { return std::to_string(value); }

std::string Text(const std::vector<int>& values) {
  std::string text = "[";
  for (std::size_t i = 0; i < values.size(); ++i) text += (i > 0 ? "," : "") + std::to_string(values[i]);
  return text + "]";
}

template <typename T>
void Repair(std::vector<std::string>& repairs, const std::string& member, T& field, T playable) {
  if (field == playable) return;
  // The old value goes into the text before the next line overwrites it.
  repairs.push_back(member + " " + Text(field) + " -> " + Text(playable));
  field = std::move(playable);
}

}  // namespace

std::vector<std::string> MakePlayable(PlayerProgress& progress, int shopItemCount) {
  std::vector<std::string> repairs;
  Repair(repairs, "Level", progress.Level, std::clamp(progress.Level, 0, kHighestLevel));
  Repair(repairs, "coins", progress.coins, std::max(progress.coins, 0));
  Repair(repairs, "startingUnits", progress.startingUnits, std::clamp(progress.startingUnits, 1, kMostSoldiersMadeAtOnce));

  const auto isShopItem = [shopItemCount](int id) { return id >= 0 && id < shopItemCount; };
  for (std::size_t i = 0; i < progress.itemsData.size(); ++i) {
    ShopItemData& items = progress.itemsData[i];
    const std::string entry = "itemsData[" + std::to_string(i) + "].";
    std::vector<int> known;
    // Order and duplicates are kept, so a list without foreign IDs compares equal and counts as no
    // repair.
    std::copy_if(items.UnlockedItems.begin(), items.UnlockedItems.end(), std::back_inserter(known), isShopItem);
    Repair(repairs, entry + "UnlockedItems", items.UnlockedItems, std::move(known));
    // Runs after the unlocked list is filtered, so front() is a shop item. With 5 shop items,
    // unlocked [0,7,2] and selected 7 become [0,2] and 0.
    if (!isShopItem(items.SelectedItem)) {
      Repair(repairs, entry + "SelectedItem", items.SelectedItem,
             items.UnlockedItems.empty() ? ShopItemData{}.SelectedItem : items.UnlockedItems.front());
    }
  }
  return repairs;
}

}  // namespace tt
