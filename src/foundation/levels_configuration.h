#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "foundation/configuration.h"

namespace tt {

// Which levels and stages exist, by the names the level data loader resolves.
class LevelsConfiguration : public TuningAsset<LevelsConfiguration> {
 public:
  static constexpr std::string_view kFileName = "LevelsConfiguration.json";

  // Hand-made level definitions.
  std::vector<std::string> OneStageLevels;
  std::vector<std::string> TwoStageLevels;
  std::vector<std::string> ThreeStageLevels;
  // Stage templates a generated level draws from: its first stage, and the ones after it.
  std::vector<std::string> StagesToRandomFirst;
  std::vector<std::string> StagesToRandom;

  static LevelsConfiguration Parse(const JsonField& root);
};

}  // namespace tt
