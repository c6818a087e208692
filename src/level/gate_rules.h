#pragma once

#include <array>
#include <functional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/gate_type.h"
#include "level/stage_data.h"

namespace tt {

// What each gate effect is: its name in the level files, the number it needs there (at least
// `Minimum`), and the label panel it shows on (1 to 4, 0 for none) with the label's text, the
// number as {0}. A later row on the same panel writes over an earlier one: division over
// removal, multiplication over addition. What an effect does is EnterGate's, below.
struct GateEffectKind {
  GateType Flag;
  std::string_view Name;
  std::string_view NumberName;  // empty: the effect needs no number
  int GateEffect::*Number = nullptr;
  int Minimum = 0;
  int Panel = 0;
  std::string_view Label;  // empty: the panel shows no text of the gate's
};

// A multiplier or a divider of 1 would show a gate that does nothing, hence their minimum of 2.
inline constexpr std::array<GateEffectKind, 8> kGateEffectKinds{{
    {GateType::AddUnits, "AddUnits", "UnitsToAdd", &GateEffect::UnitsToAdd, 1, 3, "+{0}"},
    {GateType::MultiplyUnits, "MultiplyUnits", "Multiplier", &GateEffect::Multiplier, 2, 3, "X{0}"},
    {GateType::RemoveUnits, "RemoveUnits", "UnitsToRemove", &GateEffect::UnitsToRemove, 1, 1, "-{0}"},
    {GateType::DivideUnits, "DivideUnits", "Divider", &GateEffect::Divider, 2, 1, "÷{0}"},
    {GateType::MergeUnits, "MergeUnits", {}, nullptr, 0, 4, {}},
    {GateType::AddCoins, "AddCoins", "CoinsToAdd", &GateEffect::CoinsToAdd, 1, 2, "+{0}"},
    {GateType::RemoveCoins, "RemoveCoins", {}, nullptr, 0, 0, {}},
    {GateType::Boost, "Boost", {}, nullptr, 0, 0, {}},
}};

// The row of one flag; a set of several flags has none.
constexpr const GateEffectKind& KindOf(GateType flag) {
  for (const GateEffectKind& kind : kGateEffectKinds)
    if (kind.Flag == flag) return kind;
  throw std::invalid_argument("KindOf takes a single gate effect");
}

// The names of the effects in the level files, for a reader of them.
constexpr std::array<std::pair<std::string_view, GateType>, kGateEffectKinds.size()> GateEffectNames() {
  std::array<std::pair<std::string_view, GateType>, kGateEffectKinds.size()> names{};
  for (std::size_t i = 0; i < names.size(); ++i) names[i] = {kGateEffectKinds[i].Name, kGateEffectKinds[i].Flag};
  return names;
}

// The soldier levels as the rules count them: entry L of `Power` is the power of a level-L
// soldier, entry L of `NeededToMerge` how many of them make one of level L + 1. Level
// Power.size() - 1 is the strongest.
struct SoldierLevels {
  std::span<const int> Power;
  std::span<const int> NeededToMerge;

  // The gameplay configuration's levels.
  static SoldierLevels Configured();
  // Only the first `count` levels, when there are more: those that can be made as soldiers.
  SoldierLevels UpTo(std::size_t count) const;
  int Count() const { return static_cast<int>(Power.size()); }
  // How many soldiers of `level` one merge takes; 0 when they cannot merge: the strongest level
  // has no stronger one to become, and a level without an entry of at least 1 does not merge.
  int MergeSize(int level) const;
};

// What a gate has done so far, over all the soldiers that entered it.
struct GateTally {
  int UnitsAdded = 0;
  int UnitsRemoved = 0;   // power taken
  int DivideCounter = 0;  // place of the next soldier within its group of Divider, from 0
  bool CoinsAdded = false;
};

// What a gate does to one entering soldier. The effects act in a fixed order: addition, removal,
// multiplication, division, coins; a later one acts even when an earlier one took the soldier.
struct GateVisit {
  int UnitsToAdd = 0;      // new soldiers of the gate's AddUnitType
  bool Removed = false;    // the removal took the soldier...
  int Surplus = 0;         // ...and this much of its power comes back (ReturnSurplus)
  int Copies = 0;          // new soldiers like the entering one, its power included
  bool Divided = false;    // the division took the soldier
  bool PaysCoins = false;  // the gate's CoinsToAdd go to the level
  bool Dies() const { return Removed || Divided; }
};

// The visit of a soldier of power `power`, counted in `tally`.
GateVisit EnterGate(const GateEffect& gate, GateTally& tally, int power);

// The removal on its own, for anything that takes power like a gate: while `removed` is below
// `quota` the soldier is taken and its power counted in `removed`; the power beyond what the
// quota still lacked is the surplus. A paid quota takes nothing.
struct Removal {
  bool Taken = false;
  int Surplus = 0;
};
Removal TakePower(int quota, int& removed, int power);

// Power taken beyond a quota comes back as soldiers: passes over the levels from the strongest
// down to 1 use a level while the surplus is strictly above its power, then level 0 while the
// surplus is at least its power, until nothing is left. What is smaller than any soldier is lost,
// and a level of no power never comes back. `create` gets each level to make, strongest first.
void ReturnSurplus(int surplus, const SoldierLevels& levels, const std::function<void(int level)>& create);

// Soldiers by level (entry L: how many of level L) after every merge a merging gate makes:
// MergeSize(L) soldiers of level L become one of level L + 1, and the new ones merge in turn.
void MergeAll(std::vector<int>& countsByLevel, const SoldierLevels& levels);

}  // namespace tt
