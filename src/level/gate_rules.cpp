#include "level/gate_rules.h"

#include <algorithm>

#include "foundation/gameplay_configuration.h"
#include "foundation/math_helper.h"

namespace tt {

SoldierLevels SoldierLevels::Configured() {
  const GameplayConfiguration& config = GameplayConfiguration::instance();
  return {config.UnitsPowerLevels, config.UnitsNeededToMerge};
}

SoldierLevels SoldierLevels::UpTo(std::size_t count) const { return {Power.first(std::min(count, Power.size())), NeededToMerge}; }

int SoldierLevels::MergeSize(int level) const {
  if (level < 0 || level + 1 >= Count() || static_cast<std::size_t>(level) >= NeededToMerge.size()) return 0;
  return std::max(0, NeededToMerge[static_cast<std::size_t>(level)]);
}

GateVisit EnterGate(const GateEffect& gate, GateTally& tally, int power) {
  GateVisit visit;
  // All the added soldiers come with the first soldier.
  if (HasFlag(gate.Type, GateType::AddUnits) && tally.UnitsAdded < gate.UnitsToAdd && gate.UnitsToAdd > 0) {
    visit.UnitsToAdd = gate.UnitsToAdd;
    tally.UnitsAdded += gate.UnitsToAdd;
  }
  if (HasFlag(gate.Type, GateType::RemoveUnits)) {
    const Removal removal = TakePower(gate.UnitsToRemove, tally.UnitsRemoved, power);
    visit.Removed = removal.Taken;
    visit.Surplus = removal.Surplus;
  }
  if (HasFlag(gate.Type, GateType::MultiplyUnits)) visit.Copies = std::max(0, gate.Multiplier - 1);
  // The first of every group of Divider passes; a Divider of 1 or less lets every soldier pass.
  if (HasFlag(gate.Type, GateType::DivideUnits)) {
    visit.Divided = tally.DivideCounter > 0;
    if (++tally.DivideCounter >= gate.Divider) tally.DivideCounter = 0;
  }
  // Coins are paid once; a gate that also removes pays them only once its quota is full, which can
  // be on this very visit since the removal came first.
  const bool quotaOpen = HasFlag(gate.Type, GateType::RemoveUnits) && tally.UnitsRemoved < gate.UnitsToRemove;
  if (HasFlag(gate.Type, GateType::AddCoins) && !tally.CoinsAdded && !quotaOpen) {
    tally.CoinsAdded = true;
    visit.PaysCoins = true;
  }
  return visit;
}

Removal TakePower(int quota, int& removed, int power) {
  if (removed >= quota) return {};
  const int lacking = MathHelper::SaturatingSubtract(quota, removed);
  removed = MathHelper::SaturatingAdd(removed, power);
  return {true, power > lacking ? power - lacking : 0};
}

void ReturnSurplus(int surplus, const SoldierLevels& levels, const std::function<void(int level)>& create) {
  if (levels.Power.empty()) return;
  const auto make = [&](int level) {
    create(level);
    surplus -= levels.Power[static_cast<std::size_t>(level)];
  };
  // Every soldier made takes at least 1 away and leaves the surplus at 0 or more, so this ends.
  while (surplus > 0) {
    const int before = surplus;
    for (int level = levels.Count() - 1; level >= 1; --level) {
      const int power = levels.Power[static_cast<std::size_t>(level)];
      if (power > 0 && power < surplus) make(level);
    }
    if (levels.Power[0] > 0 && surplus >= levels.Power[0]) make(0);
    if (surplus == before) break;  // smaller than any soldier
  }
}

void MergeAll(std::vector<int>& countsByLevel, const SoldierLevels& levels) {
  if (countsByLevel.size() < levels.Power.size()) countsByLevel.resize(levels.Power.size(), 0);
  // Level by level upward, so the soldiers a merge makes are counted before their own level merges.
  for (std::size_t level = 0; level < countsByLevel.size(); ++level) {
    const int size = levels.MergeSize(static_cast<int>(level));
    if (size == 0) continue;
    countsByLevel[level + 1] += countsByLevel[level] / size;
    countsByLevel[level] %= size;
  }
}

}  // namespace tt
