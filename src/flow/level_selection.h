#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "flow/level_switch.h"

namespace tt {

struct StagePlacement {
  std::string Stage;
  glm::vec3 Position{0.0f};
};

// Which stage templates make up a level and where they go: hand-made levels in the remote
// pattern's order, then generated ones from the random stage pools of LevelsConfiguration.
class LevelSelection {
 public:
  // The remote values, once they are known. A switch text that does not read raises a
  // RemoteValueFormatError (see LevelSwitch::Parse) and leaves no switch, with the pattern
  // already in use.
  void ReadRemoteValues(std::vector<int> levelPattern, std::string_view levelSwitch);
  void ReadRemoteValues(std::vector<int> levelPattern, LevelSwitch levelSwitch);

  // The stages of the level with this number (counted from 0), in play order. Hand-made levels
  // are read through the level loader.
  std::vector<StagePlacement> LoadLevel(int levelNumber);

 private:
  // The hand-made level definition at this position, if there is one.
  std::optional<std::string> LoadLevelInternal(int levelNumber) const;
  std::vector<std::string> GenerateLevel();

  std::vector<int> _levelPattern;
  int _threeStagesOffset = 0;
  LevelSwitch _levelSwitch;
  // Kept from one generated level to the next, so consecutive picks differ.
  int _firstStageRandomIndex = -1;
  int _stageRandomIndex = -1;
};

}  // namespace tt
