#include "flow/level_switch.h"

#include <string>
#include <vector>

#include "flow/remote_config.h"
#include "flow/remote_value_format.h"

namespace tt {

LevelSwitch LevelSwitch::Parse(std::string_view text) {
  // "(3,5)(7,9)" becomes "3,5,7,9,", and Entries drops the empty piece after the last comma.
  std::string commas;
  for (const char c : text) {
    if (c == ')') commas += ',';
    else if (c != '(') commas += c;
  }
  std::vector<int> levels;
  for (std::string_view entry : RemoteValueFormat::Entries(commas))
    levels.push_back(RemoteValueFormat::Integer(RemoteConfig::LevelSwitch, entry) - 1);

  LevelSwitch levelSwitch;
  for (size_t i = 0; i + 1 < levels.size(); i += 2) levelSwitch.SwitchLevels(levels[i], levels[i + 1]);
  return levelSwitch;
}

void LevelSwitch::SwitchLevels(int level1, int level2) {
  // Both lookups come before either write, so "(1,2)(2,3)" ends with 0 to 1, 1 to 2 and 2 to 0.
  const int image1 = Switched(level1);
  const int image2 = Switched(level2);
  _levelSwitch[level1] = image2;
  _levelSwitch[level2] = image1;
}

int LevelSwitch::Switched(int level) const {
  const auto entry = _levelSwitch.find(level);
  return entry == _levelSwitch.end() ? level : entry->second;
}

}  // namespace tt
