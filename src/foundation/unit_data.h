#pragma once

namespace tt {

// One soldier of the army as it stood when a stage began, so a revive can rebuild it.
struct UnitData {
  UnitData(int level, int powerLevel) : Level(level), PowerLevel(powerLevel) {}

  int Level;
  int PowerLevel;
};

}  // namespace tt
