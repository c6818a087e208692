#pragma once

#include <vector>

#include "flow/shop_item_data.h"
#include "flow/year_one_minutes.h"

namespace tt {

// All of the player's lasting state. The members of the save file carry these field names, in
// this order (see progress_json.h).
struct PlayerProgress {
  int Level = 0;
  int globalLevelDoneCount = 0;
  bool tutorialDone = false;
  int startingUnits = 1;
  int coins = 0;
  int allCoinsCollected = 0;
  // Never empty: SkinsData is its first entry.
  std::vector<ShopItemData> itemsData{ShopItemData{}};
  bool musicOn = true;
  bool sfxOn = true;
  bool hapticOn = true;
  bool settingsOn = false;
  // Minutes from 0001-01-01 00:00 to the local time of the last pause or quit.
  double appQuitTime = 0;
  // appQuitTime as a date; kept in memory only, derived by FillData.
  LocalDateTime appQuitDateTime = kYearOne;
  int finishedTutorials = 0;
  bool antiResurection = false;

  // The level number the player sees.
  int GUILevel() const { return Level + 1; }
  int NextGUILevel() const { return Level + 2; }
  // Throws std::out_of_range when itemsData is empty.
  ShopItemData& SkinsData() { return itemsData.at(0); }
  const ShopItemData& SkinsData() const { return itemsData.at(0); }

  // Derives appQuitDateTime from appQuitTime; see YearOnePlusMinutes for the accepted range.
  void FillData() { appQuitDateTime = YearOnePlusMinutes(appQuitTime); }

  bool operator==(const PlayerProgress&) const = default;
};

}  // namespace tt
