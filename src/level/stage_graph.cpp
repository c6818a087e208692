/*
 * Builds lookups from point Index and Id to positions in PathPoints, then derives every point's
 * neighbours from the stage's edge list and holds both per-point lists to that result. The edge
 * list is thus the reference: when a point disagrees with it, the message lands on the point's
 * field. Checks run from single points to edges, then neighbour lists, then reachability, each
 * using what the earlier ones stored. The point records gain only ConnectedTo, and the stage gains
 * StartPoint and EndPoint.
 */
#include "level/stage_graph.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "level/level_fields.h"

namespace tt {
namespace {

// The set gives ascending order without repeats, so indices 5 and 2 read "2, 5" however the file
// lists them.
std::string DescribeIndices(const std::set<int>& indices) {
  if (indices.empty()) return "none";
  std::string text;
  for (int index : indices) text += (text.empty() ? "" : ", ") + std::to_string(index);
  return text;
}

class Graph {
 public:
  // Both maps lead to positions in PathPoints, not to Index values: a first point with Index 7 is
  // stored as 7 to 0. emplace keeps the earlier entry, so the failure is reported on the later
  // duplicate.
  Graph(StageData& stage, const JsonField& root) : stage_(stage), root_(root) {
    for (std::size_t i = 0; i < stage_.PathPoints.size(); ++i) {
      const PathPointData& point = stage_.PathPoints[i];
      const JsonField field = root_["PathPoints"][i];
      if (!byIndex_.emplace(point.Index, i).second) field["Index"].Fail("repeats the index of another point");
      if (!byId_.emplace(point.Id, i).second) field["Id"].Fail("repeats the id of another point");
    }
  }

  // The order matters: CheckNeighbours compares against the neighbours ReadEdges gathers, and
  // CheckEndReachable needs those as well as both end positions.
  void Resolve() {
    stage_.StartPoint = OnlyPointOfType(PathPointType::StartingPoint, "StartingPoint");
    stage_.EndPoint = OnlyPointOfType(PathPointType::EnemyGroupPoint, "EnemyGroupPoint");
    ReadEdges();
    for (std::size_t i = 0; i < stage_.PathPoints.size(); ++i) CheckNeighbours(i);
    CheckEndReachable();
  }

 private:
  std::size_t OnlyPointOfType(PathPointType type, const std::string& name) const {
    std::optional<std::size_t> found;
    std::size_t count = 0;
    for (std::size_t i = 0; i < stage_.PathPoints.size(); ++i) {
      if (stage_.PathPoints[i].Type != type) continue;
      found = i;
      ++count;
    }
    if (count != 1) root_["PathPoints"].Fail("should hold exactly one " + name + ", holds " + std::to_string(count));
    // Reading found relies on Fail not returning: with no matching point the optional would be
    // empty here.
    return *found;
  }

  std::size_t PointOf(const JsonField& indexField) const {
    const auto found = byIndex_.find(indexField.As<int>());
    if (found == byIndex_.end()) indexField.Fail("names no point of the stage");
    return found->second;
  }

  void ReadEdges() {
    const JsonField connections = root_["Connections"];
    const JsonField paths = root_["Paths"];
    if (stage_.Connections.size() % 2 != 0) connections.Fail("should hold pairs of point indices, holds an odd count");
    if (stage_.Paths.size() * 2 != stage_.Connections.size()) {
      paths.Fail("should hold one curve per pair of Connections (" + std::to_string(stage_.Connections.size() / 2) +
                 "), holds " + std::to_string(stage_.Paths.size()));
    }
    std::set<std::pair<int, int>> seen;
    // Edge k uses entries 2k and 2k + 1: Connections 0, 2, 2, 5 with two curves give edge 0 from 0
    // to 2 and edge 1 from 2 to 5.
    for (std::size_t k = 0; k < stage_.Paths.size(); ++k) {
      const std::size_t from = PointOf(connections[2 * k]);
      const std::size_t to = PointOf(connections[2 * k + 1]);
      const int a = stage_.PathPoints[from].Index;
      const int b = stage_.PathPoints[to].Index;
      // The duplicate check orders each pair, so 3-1 and 1-3 both become 1-3 and count as the same
      // edge.
      if (a == b) connections[2 * k + 1].Fail("joins point " + std::to_string(a) + " to itself");
      // Curve look-up takes the first listing, so a second one would be a curve nobody walks.
      if (!seen.insert(std::minmax(a, b)).second) {
        connections[2 * k].Fail("lists the edge " + std::to_string(a) + "-" + std::to_string(b) + " a second time");
      }
      // Neighbourhood goes both ways, while the curve below keeps its direction: it must start at
      // the first listed point and end at the second.
      neighbours_[a].insert(b);
      neighbours_[b].insert(a);
      CheckCurveEnd(paths[k], "starts", stage_.Paths[k].StartPoint(), stage_.PathPoints[from]);
      CheckCurveEnd(paths[k], "ends", stage_.Paths[k].EndPoint(), stage_.PathPoints[to]);
    }
  }

  static void CheckCurveEnd(const JsonField& path, const std::string& verb, glm::vec3 end, const PathPointData& point) {
    RequireSameSpot(path, end, point.Position,
                    verb + " at " + Describe(end) + ", not at point " + std::to_string(point.Index) + " " +
                        Describe(point.Position));
  }

  // Both per-point lists must name exactly the neighbours the stage's edges give the point.
  void CheckNeighbours(std::size_t position) {
    PathPointData& point = stage_.PathPoints[position];
    const JsonField field = root_["PathPoints"][position];
    // A point without edges gets an empty set here, so it passes only if both of its own lists are
    // empty too.
    const std::set<int>& expected = neighbours_[point.Index];
    const std::string edges = "but the stage's Connections join point " + std::to_string(point.Index) + " to " +
                              DescribeIndices(expected);

    std::set<int> listed;
    for (std::size_t j = 0; j < point.Connections.size(); ++j) {
      // Called only for its check; the position it returns is not needed.
      PointOf(field["Connections"][j]);
      listed.insert(point.Connections[j]);
    }
    if (listed.size() != point.Connections.size()) field["Connections"].Fail("names a neighbour twice");
    if (listed != expected) field["Connections"].Fail("lists " + DescribeIndices(listed) + " " + edges);

    const JsonField ids = field["ConnectedTo"];
    std::set<int> referenced;
    // ConnectedTo is filled here in the order of the file's ids, as positions, so PathPoints must
    // not be reordered afterwards.
    point.ConnectedTo.clear();
    for (std::size_t j = 0; j < ids.Size(); ++j) {
      const auto found = byId_.find(ids[j].As<std::string>());
      if (found == byId_.end()) ids[j].Fail("names no point of the stage");
      point.ConnectedTo.push_back(found->second);
      referenced.insert(stage_.PathPoints[found->second].Index);
    }
    // The set drops repeats while Size counts entries: ids a, b, a give 2 against 3.
    if (referenced.size() != ids.Size()) ids.Fail("names a neighbour twice");
    if (referenced != expected) ids.Fail("reaches " + DescribeIndices(referenced) + " " + edges);
  }

  void CheckEndReachable() {
    std::set<int> reached{stage_.PathPoints[stage_.StartPoint].Index};
    std::vector<int> frontier(reached.begin(), reached.end());
    while (!frontier.empty()) {
      const int index = frontier.back();
      frontier.pop_back();
      for (int next : neighbours_[index]) {
        // A point enters the frontier only when first reached, so cycles in the graph cannot keep
        // the loop running.
        if (reached.insert(next).second) frontier.push_back(next);
      }
    }
    if (!reached.contains(stage_.PathPoints[stage_.EndPoint].Index)) {
      root_["Connections"].Fail("leave the enemy group point out of reach of the starting point");
    }
  }

  StageData& stage_;
  const JsonField& root_;
  std::map<int, std::size_t> byIndex_;
  std::map<std::string, std::size_t> byId_;
  std::map<int, std::set<int>> neighbours_;
};

}  // namespace

void ResolveStageGraph(StageData& stage, const JsonField& root) { Graph(stage, root).Resolve(); }

}  // namespace tt
