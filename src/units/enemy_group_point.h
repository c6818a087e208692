#pragma once

#include <vector>

#include "level/path_point.h"
#include "platform/core/ref.h"

namespace tt {

class PlayerUnit;

// The enemy group at the end of a stage. It also holds the bonus soldiers a route straight from
// the starting point earns, until the first ordinary soldier arrives.
class EnemyGroupPoint final : public PathPoint {
 public:
  // Belongs to the stage being played; only that group fights.
  bool CurentStage = false;
  // The enemies' power together.
  int PowerLevel = 0;

  void Awake() override;
  // Pairs the weakest free soldier with the weakest enemy that still needs attackers, one pair
  // a frame, and reports the stage won once no enemy is left.
  void Update() override;
  bool PlayedBattleCry() const { return _playedAudio; }

 protected:
  void OnUnitAdded(PlayerUnit& unit) override;

 private:
  std::vector<engine::Ref<PlayerUnit>> _bonusUnits;
  // The battle cry is heard once per group, at its first pairing.
  bool _playedAudio = false;
};

}  // namespace tt
