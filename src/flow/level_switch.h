#pragma once

#include <map>
#include <string_view>

namespace tt {

// Remote swaps of hand-made levels, so designers can reorder them without a release.
class LevelSwitch {
 public:
  // Pairs of levels counted from 1, as "(3,5)(7,9)"; an unpaired last number is ignored. A
  // number that is not an integer, or not a level a save can hold (RemoteValueRanges), raises a
  // RemoteValueFormatError before any pair is applied.
  static LevelSwitch Parse(std::string_view text);

  // Swaps what the two levels currently map to, so successive swaps compose.
  void SwitchLevels(int level1, int level2);
  // The level to play in place of `level`; a level never switched stands for itself.
  int Switched(int level) const;

 private:
  std::map<int, int> _levelSwitch;
};

}  // namespace tt
