#include "foundation/levels_configuration.h"

#include "foundation/json_field.h"

namespace tt {

// Every list must be in the file, even an empty one, so a list dropped by mistake is caught here.
LevelsConfiguration LevelsConfiguration::Parse(const JsonField& root) {
  LevelsConfiguration config;
  config.OneStageLevels = root["OneStageLevels"].List<std::string>();
  config.TwoStageLevels = root["TwoStageLevels"].List<std::string>();
  config.ThreeStageLevels = root["ThreeStageLevels"].List<std::string>();
  config.StagesToRandomFirst = root["StagesToRandomFirst"].List<std::string>();
  config.StagesToRandom = root["StagesToRandom"].List<std::string>();
  return config;
}

}  // namespace tt
