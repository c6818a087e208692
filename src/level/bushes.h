#pragma once

#include "foundation/gate_type.h"
#include "level/stage_data.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace engine {
class Collider;
}

namespace tt {

class BushesGUI;
class PlayerUnit;

// A surprise on a curve: the first walking soldier that touches it reveals its label, and it
// adds soldiers, multiplies each passing one, takes power from the army or pays coins. Unless
// DontRandom, the effect is drawn from the remote economy values each time it is activated.
// The soldiers it makes join the walk of the one that touched it and never trigger it.
class Bushes : public engine::Component, public GateEffect {
 public:
  engine::Ref<engine::GameObject> GoodVisual;
  engine::Ref<engine::GameObject> BadVisual;
  engine::Ref<BushesGUI> GUI;
  bool DontRandom = false;

  bool Has_AddUnits() const { return HasFlag(Type, GateType::AddUnits); }
  bool Has_MultiplyUnits() const { return HasFlag(Type, GateType::MultiplyUnits); }
  bool Has_RemoveUnits() const { return HasFlag(Type, GateType::RemoveUnits); }
  bool Has_AddCoins() const { return HasFlag(Type, GateType::AddCoins); }
  bool Discovered() const { return _discovered; }

  void OnEnable() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // Draws one effect and its number from the economy values.
  void OnPreLevel();
  void OnUnit(PlayerUnit& unit);
  void Setup();

 private:
  void AddUnits(const PlayerUnit& runningUnit);
  void RemoveUnits(PlayerUnit& unit);
  void MultiplyUnits(const PlayerUnit& unit);
  void AddCoins();
  // Soldiers made here are marked as its own, so they never trigger it.
  PlayerUnit& SpawnUnit(int level);
  // Into the army and onto the walk of `runningUnit`, in no path point.
  void Join(PlayerUnit& newUnit, const PlayerUnit& runningUnit);
  void OnAddUnit(PlayerUnit& newUnit, const PlayerUnit& runningUnit);

  bool _discovered = false;
  int _unitsAdded = 0;
  int _unitsRemoved = 0;
  bool _coinsAdded = false;
};

}  // namespace tt
