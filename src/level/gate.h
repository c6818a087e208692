#pragma once

#include <optional>
#include <vector>

#include "foundation/gate_type.h"
#include "level/gate_rules.h"
#include "level/stage_data.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace tt {

class GateGUI;
class PlayerUnit;
class Tower;

// What a tower does to each soldier that enters it and was not made by it: adds soldiers,
// multiplies, takes power away, lets one in every few pass, pays coins, or merges equal
// soldiers into stronger ones (holding the whole army until every merge is done).
class Gate : public engine::Component, public GateEffect {
 public:
  // Soldiers of one level being collected for a merge.
  class OngoingMerge {
   public:
    // `size`: how many soldiers of `level` the merge takes, at least 1.
    OngoingMerge(int level, int size);

    int Level;
    std::vector<engine::Ref<PlayerUnit>> UnitsToMegre;
    bool Full = false;
    bool PerformedMerge = false;

    void AddUnit(PlayerUnit& unit);
    // Lets the collected soldiers go.
    void AbolishMerge();

   private:
    std::size_t _units = 0;
  };

  // Finished: a waiting tower may release its soldiers.
  bool EverythingDone = false;
  engine::Ref<GateGUI> GUI;

  bool Has_AddUnits() const { return HasFlag(Type, GateType::AddUnits); }
  bool Has_MultiplyUnits() const { return HasFlag(Type, GateType::MultiplyUnits); }
  bool Has_RemoveUnits() const { return HasFlag(Type, GateType::RemoveUnits); }
  bool Has_DivideUnits() const { return HasFlag(Type, GateType::DivideUnits); }
  bool Has_MergeUnits() const { return HasFlag(Type, GateType::MergeUnits); }
  bool Has_AddCoins() const { return HasFlag(Type, GateType::AddCoins); }
  bool NeedToWait() const { return Has_MergeUnits(); }

  void Awake() override;
  void Update() override;

  void Setup();
  void OnUnit(PlayerUnit& unit);

 private:
  // A soldier made here: it joins the tower and the army without passing the gate. A copy gets the
  // power of the soldier it copies and stands still.
  PlayerUnit& CreateUnit(int level, std::optional<int> copiedPower = std::nullopt);
  void CollectMerges();
  void GatherMerges();
  void CarryOut(int level, std::vector<engine::Ref<PlayerUnit>> units);
  void FinishMerging();
  void HidePanels();

  engine::Ref<Tower> _tower;
  GateTally _tally;
  double _waitStart = -1.0;
  std::vector<OngoingMerge> _notFullmerges;
  std::vector<OngoingMerge> _fullmerges;
};

}  // namespace tt
