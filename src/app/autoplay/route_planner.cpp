/*
 * Finds the routes from a point to the stage's end, works out what the gates on each would make of
 * the army, and picks the strongest or weakest result. Choose asks Routes for the candidates and
 * runs Plan on each; Plan sends its own copy of the army through ThroughGate point by point, then
 * adds the earned soldiers and counts the bushes of chance. The stage is only read. Routes hold
 * positions in PathPoints, while the stage's Connections hold the points' Index values, so the two
 * must not be mixed.
 */
#include "app/autoplay/route_planner.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

#include "foundation/gameplay_configuration.h"
#include "level/gate_rules.h"

namespace tt {
namespace {

int PowerOf(int level) { return GameplayConfiguration::instance().PowerOfLevel(level); }

PlannedSoldier Soldier(int level) { return {level, PowerOf(level)}; }

int Total(const std::vector<PlannedSoldier>& army) {
  return std::accumulate(army.begin(), army.end(), 0, [](int sum, const PlannedSoldier& s) { return sum + s.PowerLevel; });
}

// Soldiers enter weakest first, each meeting the gate's effects in their fixed order.
std::vector<PlannedSoldier> ThroughGate(const GateEffect& gate, std::vector<PlannedSoldier> army) {
  const SoldierLevels levels = SoldierLevels::Configured();
  std::stable_sort(army.begin(), army.end(), [](const PlannedSoldier& a, const PlannedSoldier& b) { return a.PowerLevel < b.PowerLevel; });
  std::vector<PlannedSoldier> out;
  // One tally spans the whole army's pass and starts afresh at the next gate, so soldiers cannot
  // be handled independently or in another order.
  GateTally tally;
  for (const PlannedSoldier& soldier : army) {
    const GateVisit visit = EnterGate(gate, tally, soldier.PowerLevel);
    for (int i = 0; i < visit.UnitsToAdd; ++i) out.push_back(Soldier(gate.AddUnitType));
    if (!visit.Dies()) out.push_back(soldier);
    ReturnSurplus(visit.Surplus, levels, [&](int level) { out.push_back(Soldier(level)); });
    // Copies are added whether or not the soldier itself stayed: a survivor with two copies leaves
    // three entries, a dead one two.
    out.insert(out.end(), static_cast<std::size_t>(visit.Copies), soldier);
  }
  if (HasFlag(gate.Type, GateType::MergeUnits)) {
    // The merges leave soldiers of their levels' own power.
    std::vector<int> counts;
    for (const PlannedSoldier& soldier : out) {
      const std::size_t level = static_cast<std::size_t>(soldier.Level);
      // The counts are indexed by level and grow on demand: soldiers of levels 0, 0 and 2 give {2,
      // 0, 1}.
      if (level >= counts.size()) counts.resize(level + 1, 0);
      ++counts[level];
    }
    MergeAll(counts, levels);
    out.clear();
    for (std::size_t level = 0; level < counts.size(); ++level)
      out.insert(out.end(), static_cast<std::size_t>(counts[level]), Soldier(static_cast<int>(level)));
  }
  return out;
}

}  // namespace

std::vector<std::vector<std::size_t>> RoutePlanner::Routes(std::size_t from) const {
  std::vector<std::vector<std::size_t>> routes;
  std::vector<std::size_t> route{from};
  // Depth first over the points' neighbours; a route ends where it meets the enemy group.
  const auto walk = [&](const auto& self, std::size_t at) -> void {
    if (at == _stage.EndPoint) {
      routes.push_back(route);
      return;
    }
    for (const std::size_t next : _stage.PathPoints[at].ConnectedTo) {
      // Skipping points already on the route keeps a cycle from recursing forever. With end point
      // 2 and links 0 to 1 and 2, and 1 to 0 and 2, the routes from 0 are {0, 1, 2} and {0, 2}.
      if (std::find(route.begin(), route.end(), next) != route.end()) continue;
      route.push_back(next);
      self(self, next);
      route.pop_back();
    }
  };
  walk(walk, from);
  return routes;
}

PlannedRoute RoutePlanner::Plan(const std::vector<std::size_t>& route, std::vector<PlannedSoldier> army) const {
  PlannedRoute plan;
  plan.Points = route;
  plan.LargestArmy = static_cast<int>(army.size());
  // Starts at 1 because the army already stands on the first point, whose gate is not applied.
  for (std::size_t i = 1; i < route.size(); ++i) {
    const PathPointData& point = _stage.PathPoints[route[i]];
    if (point.Gate) army = ThroughGate(*point.Gate, std::move(army));
    plan.LargestArmy = std::max(plan.LargestArmy, static_cast<int>(army.size()));
  }
  // A route from the starting point straight to the enemies earns one soldier per step.
  if (!route.empty() && _stage.PathPoints[route.front()].Type == PathPointType::StartingPoint &&
      route.back() == _stage.EndPoint)
    for (std::size_t i = 1; i < route.size(); ++i) army.push_back(Soldier(0));
  // Earned soldiers join after the last gate, so the maximum is taken again; a route of four
  // points earns three.
  plan.LargestArmy = std::max(plan.LargestArmy, static_cast<int>(army.size()));
  plan.ArmyPower = Total(army);
  for (std::size_t i = 1; i < route.size(); ++i) {
    const int a = _stage.PathPoints[route[i - 1]].Index;
    const int b = _stage.PathPoints[route[i]].Index;
    for (const BushData& bush : _stage.Bushes) {
      // Edge k is the pair at 2k and 2k + 1, so edge 3 reads entries 6 and 7. Either direction
      // matches, as a route may cross the edge both ways, and an edge past the list matches
      // nothing.
      const std::size_t k = bush.Edge;
      const bool onEdge = 2 * k + 1 < _stage.Connections.size() &&
                          ((_stage.Connections[2 * k] == a && _stage.Connections[2 * k + 1] == b) ||
                           (_stage.Connections[2 * k] == b && _stage.Connections[2 * k + 1] == a));
      if (onEdge && !bush.Fixed) ++plan.RandomBushes;
    }
  }
  for (const EnemyData& enemy : _stage.PathPoints[_stage.EndPoint].Enemies) plan.EnemyPower += enemy.PowerLevel;
  return plan;
}

PlannedRoute RoutePlanner::Choose(std::size_t from, const std::vector<PlannedSoldier>& army, bool toLose) const {
  const std::vector<std::vector<std::size_t>> routes = Routes(from);
  if (routes.empty()) throw std::runtime_error(_stage.Name + ": no route reaches the enemy group");
  const auto better = [toLose](const PlannedRoute& a, const PlannedRoute& b) {
    if (!toLose) return a.ArmyPower > b.ArmyPower;
    // When losing, a route free of chance wins over one with bushes whatever their power: 9
    // without a bush is chosen before 4 with one.
    if ((a.RandomBushes == 0) != (b.RandomBushes == 0)) return a.RandomBushes == 0;
    return a.ArmyPower < b.ArmyPower;
  };
  PlannedRoute best = Plan(routes.front(), army);
  for (std::size_t i = 1; i < routes.size(); ++i) {
    PlannedRoute plan = Plan(routes[i], army);
    // The comparison is strict, so among equals the earliest route stays and the choice is
    // repeatable.
    if (better(plan, best)) best = std::move(plan);
  }
  return best;
}

}  // namespace tt
