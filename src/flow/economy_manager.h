#pragma once

#include <utility>
#include <vector>

#include "flow/singleton_behaviour.h"
#include "foundation/bush_parameters.h"

namespace tt {

// The economy values of "Main" parsed from the remote configuration, for the bushes.
class EconomyManager : public SingletonBehaviour<EconomyManager> {
 public:
  std::pair<int, int> LevelRewardRange{0, 0};
  std::pair<int, int> BushesCurrencyRewardRange{0, 0};
  std::vector<BushParameters> BushesArmyAddPosibilities;
  std::pair<int, int> BushesArmyReduceRange{0, 0};

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnRemoteConfigsLoaded();
};

}  // namespace tt
