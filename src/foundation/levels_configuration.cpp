#include "foundation/levels_configuration.h"

#include "foundation/json_field.h"

namespace tt {

// No level or stage has been made yet, so the shipped lists are empty; each list must still
// be in the file, so a list dropped by mistake is caught here.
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
