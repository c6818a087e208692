#pragma once

#include <string>
#include <vector>

#include "flow/player_progress.h"

namespace tt {

// Brings each value the game cannot play to the nearest one it can: Level into 0 to
// kHighestLevel, coins to at least 0, startingUnits into 1 to kMostSoldiersMadeAtOnce, unlocked
// items that are no shop item dropped, and a selected item that is no shop item replaced by the
// first unlocked one (skin 0 when none is left). Shop item IDs run 0 to shopItemCount - 1.
// Returns one "<member> <was> -> <now>" per repaired member; empty when the record plays as it is.
std::vector<std::string> MakePlayable(PlayerProgress& progress, int shopItemCount);

}  // namespace tt
