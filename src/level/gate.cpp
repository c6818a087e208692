#include "level/gate.h"

#include <algorithm>

#include "foundation/component_extensions.h"
#include "foundation/gameplay_configuration.h"
#include "level/gate_gui.h"
#include "level/level_manager.h"
#include "level/surplus_units.h"
#include "level/tower.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "units/player_unit.h"
#include "units/pool_manager.h"

namespace tt {

Gate::OngoingMerge::OngoingMerge(int level)
    : Level(level),
      UnitsToMegre(static_cast<std::size_t>(GameplayConfiguration::instance().UnitsNeededToMerge.at(static_cast<std::size_t>(level)))) {}

void Gate::OngoingMerge::AddUnit(PlayerUnit& unit) {
  if (Full) return;
  UnitsToMegre[_units++] = unit;
  if (_units == UnitsToMegre.size()) Full = true;
  unit.IsBeingMerged = true;
}

void Gate::OngoingMerge::AbolishMerge() {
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
  if (Has_AddUnits()) AddUnits();
  if (Has_RemoveUnits()) RemoveUnits(unit);
  if (Has_MultiplyUnits()) MultiplyUnits(unit);
  if (Has_DivideUnits()) DivideUnits(unit);
  if (Has_AddCoins()) AddCoins();
}

PlayerUnit& Gate::CreateUnit(int level) {
  PlayerUnit& unit = PoolManager::instance()->SpawnUnit(level, nullptr);
  unit.CreatedBy = _tower->gameObject();
  _tower->AddUnit(unit);
  LevelManager::instance()->AddUnit(unit);
  return unit;
}

void Gate::AddUnits() {
  if (_unitsAdded < UnitsToAdd && UnitsToAdd > 0) {
    for (int i = 0; i < UnitsToAdd; ++i) {
      CreateUnit(AddUnitType);
      ++_unitsAdded;
    }
  }
  HidePanels();
}

void Gate::RemoveUnits(PlayerUnit& unit) {
  if (_unitsRemoved >= UnitsToRemove) return;
  const int quota = UnitsToRemove - _unitsRemoved;
  const int power = unit.PowerLevel;
  unit.RemoveUnit(true);
  _unitsRemoved += power;
  // What the soldier had beyond the quota comes back as soldiers, the strongest that fit first.
  ReturnSurplus(power - quota, [this](int level) { CreateUnit(level); });
  if (GUI) GUI->UpdateMinus(UnitsToRemove - _unitsRemoved);
  if (_unitsRemoved >= UnitsToRemove) HidePanels();
}

void Gate::MultiplyUnits(PlayerUnit& unit) {
  for (int i = 1; i < Multiplier; ++i) {
    PlayerUnit& copy = PoolManager::instance()->SpawnUnit(unit.Level, nullptr);
    copy.PowerLevel = unit.PowerLevel;
    copy.Clear();
    copy.CreatedBy = _tower->gameObject();
    _tower->AddUnit(copy);
    LevelManager::instance()->AddUnit(copy);
  }
  EverythingDone = true;
}

void Gate::DivideUnits(PlayerUnit& unit) {
  if (_divideCounter > 0) unit.RemoveUnit(true);
  if (++_divideCounter >= Divider) _divideCounter = 0;
}

void Gate::AddCoins() {
  if (_coinsAdded || (Has_RemoveUnits() && _unitsRemoved < UnitsToRemove)) return;
  _coinsAdded = true;
  LevelManager::instance()->AddCoins(CoinsToAdd);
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
  for (const engine::Ref<PlayerUnit>& ref : _tower->UnitsInside) {
    PlayerUnit& unit = *ref;
    if (unit.IsBeingMerged) continue;
    // The strongest soldiers have no stronger kind to become.
    if (static_cast<std::size_t>(unit.Level) + 1 >= PoolManager::instance()->PlayerUnitPool.size()) continue;
    const auto open = std::find_if(_notFullmerges.begin(), _notFullmerges.end(),
                                   [&](const OngoingMerge& merge) { return merge.Level == unit.Level; });
    if (open == _notFullmerges.end()) {
      _notFullmerges.emplace_back(unit.Level);
      _notFullmerges.back().AddUnit(unit);
      if (_notFullmerges.back().Full) {  // a single soldier makes a merge of its level
        _fullmerges.push_back(std::move(_notFullmerges.back()));
        _notFullmerges.pop_back();
      }
      continue;
    }
    open->AddUnit(unit);
    if (open->Full) {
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
    merge.PerformedMerge = true;
    ComponentExtensions::Invoke(*this, [this, level = merge.Level, units = merge.UnitsToMegre] { CarryOut(level, units); }, 0.4f);
  }
}

void Gate::CarryOut(int level, std::vector<engine::Ref<PlayerUnit>> units) {
  CreateUnit(level + 1);
  for (const engine::Ref<PlayerUnit>& unit : units)
    if (unit && !unit->IsDead()) unit->RemoveUnit(true);
  std::erase_if(_fullmerges, [&](const OngoingMerge& merge) { return merge.UnitsToMegre.front() == units.front(); });
}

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
