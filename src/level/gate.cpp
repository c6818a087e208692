/*
 * Applies a gate's effects to soldiers entering its tower and, for a merging gate, turns groups of
 * equal soldiers into stronger ones over several frames. OnUnit lets EnterGate decide the outcome
 * from the shared tally, then carries it out through CreateUnit, which registers new soldiers with
 * both the tower and the level. Merging runs from Update instead: soldiers are collected by level,
 * full groups gather at one spot, and a delayed CarryOut swaps them for one soldier a level
 * higher. EverythingDone ends the merging.
 */
#include "level/gate.h"

#include <algorithm>

#include "foundation/component_extensions.h"
#include "level/coin_pops.h"
#include "level/gate_gui.h"
#include "level/level_manager.h"
#include "level/tower.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "presentation/fight_effects.h"
#include "presentation/haptics_manager.h"
#include "units/player_unit.h"
#include "units/pool_manager.h"

namespace tt {

Gate::OngoingMerge::OngoingMerge(int level, int size) : Level(level), UnitsToMegre(static_cast<std::size_t>(size)) {}

// UnitsToMegre already has its final number of slots, so _units marks the next free one. With a
// size of 3 the third soldier sets Full. The IsBeingMerged mark keeps CollectMerges from taking a
// soldier twice.
void Gate::OngoingMerge::AddUnit(PlayerUnit& unit) {
  if (Full) return;
  UnitsToMegre[_units++] = unit;
  if (_units == UnitsToMegre.size()) Full = true;
  unit.IsBeingMerged = true;
}

void Gate::OngoingMerge::AbolishMerge() {
  // A group that never filled still has empty slots, hence the test.
  for (const engine::Ref<PlayerUnit>& unit : UnitsToMegre)
    if (unit) unit->IsBeingMerged = false;
  PerformedMerge = true;
  Full = true;
}

void Gate::Awake() {
  _tower = gameObject().GetComponentInParent<Tower>();
  EverythingDone = false;
  _waitStart = -1.0;
  Setup();
}

void Gate::Setup() {
  if (GUI) GUI->Setup(*this);
}

void Gate::HidePanels() {
  if (GUI) GUI->HidePanels();
}

void Gate::OnUnit(PlayerUnit& unit) {
  // The soldier as it entered: copies made after its removal still copy it.
  const int level = unit.Level;
  const int power = unit.PowerLevel;
  const GateVisit visit = EnterGate(*this, _tally, power);
  for (int i = 0; i < visit.UnitsToAdd; ++i) CreateUnit(AddUnitType);
  if (Has_AddUnits()) HidePanels();
  if (visit.Dies()) unit.RemoveUnit(true);
  // With a quota of 10, 8 already taken and a soldier of power 5, the gate lacks 2 and a surplus
  // of 3 comes back as soldiers.
  ReturnSurplus(visit.Surplus, PoolManager::instance()->Levels(), [this](int made) { CreateUnit(made); });
  if (visit.Removed) {
    if (GUI) GUI->UpdateMinus(UnitsToRemove - _tally.UnitsRemoved);
    if (_tally.UnitsRemoved >= UnitsToRemove) HidePanels();
  }
  // A Multiplier of 3 gives 2 copies, the entering soldier being the third.
  for (int i = 0; i < visit.Copies; ++i) CreateUnit(level, power);
  if (Has_MultiplyUnits()) EverythingDone = true;
  if (visit.PaysCoins) {
    LevelManager::instance()->AddCoins(CoinsToAdd);
    PopCoinsForPayment(transform().position(), CoinsToAdd);
  }
}

PlayerUnit& Gate::CreateUnit(int level, std::optional<int> copiedPower) {
  PlayerUnit& unit = PoolManager::instance()->SpawnUnit(level, nullptr);
  if (copiedPower) {
    unit.PowerLevel = *copiedPower;
    unit.Clear();
  }
  unit.CreatedBy = _tower->gameObject();
  _tower->AddUnit(unit);
  LevelManager::instance()->AddUnit(unit);
  if (unit.Bounce) unit.Bounce->PopIn();
  return unit;
}

void Gate::Update() {
  const LevelManager* level = LevelManager::instance();
  if (!level || level->State != LevelState::MovingOnPath || !_tower) return;
  if (EverythingDone && _tower->NumberOfUnitsInside() == 0) HidePanels();
  if (_tower->NumberOfUnitsInside() == 0 || EverythingDone || !Has_MergeUnits()) return;
  CollectMerges();
  GatherMerges();
  FinishMerging();
}

void Gate::CollectMerges() {
  const SoldierLevels levels = PoolManager::instance()->Levels();
  for (const engine::Ref<PlayerUnit>& ref : _tower->UnitsInside) {
    PlayerUnit& unit = *ref;
    if (unit.IsBeingMerged) continue;
    const int size = levels.MergeSize(unit.Level);
    if (size == 0) continue;
    // A group leaves this list as soon as it fills, so a level has at most one open group.
    const auto open = std::find_if(_notFullmerges.begin(), _notFullmerges.end(),
                                   [&](const OngoingMerge& merge) { return merge.Level == unit.Level; });
    if (open == _notFullmerges.end()) {
      _notFullmerges.emplace_back(unit.Level, size);
      _notFullmerges.back().AddUnit(unit);
      if (_notFullmerges.back().Full) {  // a single soldier makes a merge of its level
        _fullmerges.push_back(std::move(_notFullmerges.back()));
        _notFullmerges.pop_back();
      }
      continue;
    }
    open->AddUnit(unit);
    if (open->Full) {
      // Moved out before the erase, which invalidates the iterator.
      _fullmerges.push_back(std::move(*open));
      _notFullmerges.erase(open);
    }
  }
}

void Gate::GatherMerges() {
  for (OngoingMerge& merge : _fullmerges) {
    if (merge.PerformedMerge) continue;
    const glm::vec3 spot = merge.UnitsToMegre.front()->transform().position();
    for (const engine::Ref<PlayerUnit>& unit : merge.UnitsToMegre) unit->GoToMergeLocation(spot);
    // Keeps the next frame from scheduling the group again. It stays in _fullmerges until
    // CarryOut, which holds FinishMerging back.
    merge.PerformedMerge = true;
    // Captured by value, because _fullmerges may reallocate or shrink during the delay.
    ComponentExtensions::Invoke(*this, [this, level = merge.Level, units = merge.UnitsToMegre] { CarryOut(level, units); }, 0.4f);
  }
}

void Gate::CarryOut(int level, std::vector<engine::Ref<PlayerUnit>> units) {
  if (HapticsManager* haptics = HapticsManager::instance()) haptics->PlayMergeVibrations(level);
  PlayerUnit& merged = CreateUnit(level + 1);
  if (merged.Bounce) merged.Bounce->Squash();
  if (FightEffects* effects = FightEffects::instance())
    effects->Merge(units.front() ? units.front()->transform().position() : merged.transform().position());
  for (const engine::Ref<PlayerUnit>& unit : units)
    if (unit && !unit->IsDead()) unit->RemoveUnit(true);
  std::erase_if(_fullmerges, [&](const OngoingMerge& merge) { return merge.UnitsToMegre.front() == units.front(); });
}

// Releases the leftovers once the whole army has been in the tower, with no full group pending,
// for more than 0.1 seconds in one stretch; a break resets the wait. Of 5 equal soldiers with a
// merge size of 3, 2 stay in an open group and are let go unmerged.
void Gate::FinishMerging() {
  const LevelManager& level = *LevelManager::instance();
  if (_tower->NumberOfUnitsInside() != static_cast<int>(level.PlayerUnits.size()) || !_fullmerges.empty()) {
    _waitStart = -1.0;
    return;
  }
  const double now = world().time().time();
  if (_waitStart < 0) _waitStart = now;
  if (now - _waitStart <= 0.1) return;
  for (OngoingMerge& merge : _notFullmerges) merge.AbolishMerge();
  _notFullmerges.clear();
  EverythingDone = true;
  HidePanels();
}

}  // namespace tt
