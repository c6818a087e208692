#pragma once

#include <cstddef>
#include <vector>

#include "level/stage_data.h"

namespace tt {

// One soldier as the planner counts it.
struct PlannedSoldier {
  int Level = 0;
  int PowerLevel = 0;
};

struct PlannedRoute {
  std::vector<std::size_t> Points;  // positions in the stage's PathPoints, from the army's point to the enemy group
  int ArmyPower = 0;                // what the gates leave of the army at the enemy group, earned soldiers included
  int EnemyPower = 0;               // the enemy group's
  int LargestArmy = 0;              // the most soldiers on the way
  int RandomBushes = 0;             // bushes of chance on its curves
  bool Wins() const { return ArmyPower > EnemyPower; }
};

// Looks at a stage as a player does: every route from the point holding the army to the enemy
// group, and what its gates would make of the army. Bushes and walking enemies are chance and
// are not counted.
class RoutePlanner {
 public:
  explicit RoutePlanner(const StageData& stage) : _stage(stage) {}

  // Every route without a repeated point, in a fixed order.
  std::vector<std::vector<std::size_t>> Routes(std::size_t from) const;
  PlannedRoute Plan(const std::vector<std::size_t>& route, std::vector<PlannedSoldier> army) const;
  // The route that leaves the strongest army; with `toLose`, the weakest, past no bush of chance
  // when there is such a route (a lucky bush can turn any route).
  PlannedRoute Choose(std::size_t from, const std::vector<PlannedSoldier>& army, bool toLose = false) const;

 private:
  const StageData& _stage;
};

}  // namespace tt
