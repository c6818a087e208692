/*
 * Enabling a bush draws its effect, unless that was set by hand, and picks the matching visual. A
 * soldier's touch goes through OnTriggerEnter to OnUnit, which reveals the label once and then
 * applies each effect whose flag is set. Additions and coins are given once, removal runs on a
 * budget shared by successive soldiers, and multiplication applies to each soldier that passes.
 * New soldiers all come from SpawnUnit and enter the army through Join.
 */
#include "level/bushes.h"

#include <cstdlib>
#include <stdexcept>

#include "flow/economy_manager.h"
#include "level/bushes_gui.h"
#include "level/coin_pops.h"
#include "level/gate_rules.h"
#include "level/level_manager.h"
#include "platform/core/transform.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "units/player_unit.h"
#include "units/pool_manager.h"

namespace tt {

void Bushes::OnEnable() {
  // The draw comes before the visuals, which depend on the type it sets.
  if (!DontRandom) OnPreLevel();
  const bool bad = Has_RemoveUnits();
  if (BadVisual) BadVisual->SetActive(bad);
  if (GoodVisual) GoodVisual->SetActive(!bad);
}

void Bushes::OnPreLevel() {
  const EconomyManager* economy = EconomyManager::instance();
  if (!economy) throw std::logic_error("A bush draws its effect from the EconomyManager, and there is none");
  // One roll picks the kind: below 0.5 an army gain, from 0.5 up to 0.7 coins, and the rest a
  // loss. A roll of 0.62 pays coins.
  const float x = engine::Random::Value();
  if (x < 0.5f) {
    const std::vector<BushParameters>& choices = economy->BushesArmyAddPosibilities;
    // An empty list has no army effect to give: at() reports it.
    const BushParameters& choice = choices.at(static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(choices.size()))));
    if (choice.Type == GateType::AddUnits) {
      Type = GateType::AddUnits;
      UnitsToAdd = choice.Number;
    } else {
      // Any listed type other than AddUnits is treated as a multiplier.
      Type = GateType::MultiplyUnits;
      Multiplier = choice.Number;
    }
  } else if (x < 0.7f) {
    Type = GateType::AddCoins;
    CoinsToAdd = engine::Random::Range(economy->BushesCurrencyRewardRange.first, economy->BushesCurrencyRewardRange.second);
  } else {
    Type = GateType::RemoveUnits;
    // The range may be written with negative numbers; the amount to remove is kept positive, so -8
    // becomes 8.
    UnitsToRemove = std::abs(engine::Random::Range(economy->BushesArmyReduceRange.first, economy->BushesArmyReduceRange.second));
  }
}

void Bushes::OnTriggerEnter(engine::Collider& other) {
  PlayerUnit* unit = other.GetComponent<PlayerUnit>();
  // Soldiers made here appear where the toucher stands, within reach of this trigger. Without the
  // CreatedBy test, a multiplying bush could keep multiplying its own copies.
  if (!unit || !unit->IsMoving() || unit->CreatedBy.Get() == &gameObject()) return;
  OnUnit(*unit);
}

void Bushes::OnUnit(PlayerUnit& unit) {
  if (!_discovered) Setup();
  if (Has_AddUnits()) AddUnits(unit);
  if (Has_RemoveUnits()) RemoveUnits(unit);
  if (Has_MultiplyUnits()) MultiplyUnits(unit);
  if (Has_AddCoins()) AddCoins();
}

void Bushes::Setup() {
  _discovered = true;
  if (GoodVisual) GoodVisual->SetActive(false);
  if (BadVisual) BadVisual->SetActive(false);
  if (GUI) GUI->Setup(*this);
}

void Bushes::AddUnits(const PlayerUnit& runningUnit) {
  // The first soldier brings the whole number: with UnitsToAdd 5 the counter reaches 5, and the
  // next soldier gets nothing.
  if (_unitsAdded >= UnitsToAdd || UnitsToAdd <= 0) return;
  for (int i = 0; i < UnitsToAdd; ++i) {
    Join(SpawnUnit(0), runningUnit);
    ++_unitsAdded;
  }
}

void Bushes::RemoveUnits(PlayerUnit& unit) {
  const Removal removal = TakePower(UnitsToRemove, _unitsRemoved, unit.PowerLevel);
  if (!removal.Taken) return;
  // The surplus walks on as new soldiers, made while the one they come from still walks.
  ReturnSurplus(removal.Surplus, PoolManager::instance()->Levels(), [&](int level) { Join(SpawnUnit(level), unit); });
  unit.RemoveUnit(true);
  // The label shows what is still to be taken: 10 to remove with 4 removed reads -6.
  if (GUI) GUI->UpdateMinus(UnitsToRemove - _unitsRemoved);
  if (_unitsRemoved >= UnitsToRemove && GUI) GUI->HidePanels();
}

void Bushes::MultiplyUnits(const PlayerUnit& unit) {
  // Counting starts at 1 because the passing soldier is itself one of the result: a multiplier of
  // 3 makes 2 copies, and 1 makes none.
  for (int i = 1; i < Multiplier; ++i) {
    PlayerUnit& copy = SpawnUnit(unit.Level);
    copy.PowerLevel = unit.PowerLevel;
    copy.Clear();
    Join(copy, unit);
  }
}

void Bushes::AddCoins() {
  if (_coinsAdded) return;
  _coinsAdded = true;
  LevelManager::instance()->AddCoins(CoinsToAdd);
  // Only for show, as the line above has already credited the full sum: 23 coins send 4 flying
  // ones.
  PopCoinsForPayment(transform().position(), CoinsToAdd);
}

PlayerUnit& Bushes::SpawnUnit(int level) {
  PlayerUnit& unit = PoolManager::instance()->SpawnUnit(level, nullptr);
  unit.CreatedBy = gameObject();
  if (unit.Bounce) unit.Bounce->PopIn();
  return unit;
}

void Bushes::Join(PlayerUnit& newUnit, const PlayerUnit& runningUnit) {
  LevelManager::instance()->AddUnit(newUnit);
  OnAddUnit(newUnit, runningUnit);
}

void Bushes::OnAddUnit(PlayerUnit& newUnit, const PlayerUnit& runningUnit) {
  const engine::Transform& from = runningUnit.transform();
  newUnit.transform().SetPositionAndRotation(from.position(), from.rotation());
  newUnit.CopyPathAndGo(runningUnit);
}

}  // namespace tt
