#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "foundation/gate_type.h"
#include "platform/curves/curve_path.h"

namespace tt {

enum class PathPointType { StartingPoint, Tower, EnemyGroupPoint };

// The effects and numbers of a gate, or of a bush that keeps its authored effect.
struct GateEffect {
  GateType Type = GateType::AddUnits;
  int UnitsToAdd = 0;
  int AddUnitType = 0;
  int Multiplier = 1;
  int UnitsToRemove = 0;
  int Divider = 1;
  int CoinsToAdd = 0;
};

struct EnemyData {
  int PowerLevel = 1;
  glm::vec3 Position{0.0f};  // relative to its group point
};

struct PathPointData {
  std::string Id;
  PathPointType Type = PathPointType::Tower;
  int Index = 0;
  glm::vec3 Position{0.0f};  // relative to the stage
  std::vector<int> Connections;          // neighbours' Index values
  std::vector<std::size_t> ConnectedTo;  // the same neighbours, as positions in PathPoints
  std::optional<GateEffect> Gate;        // towers only
  std::vector<EnemyData> Enemies;        // enemy group point
};

struct BushData {
  std::size_t Edge = 0;  // entry of Paths it stands on
  float Distance = 0.0f;
  std::optional<GateEffect> Fixed;  // empty: drawn from the remote economy values
};

struct WalkingEnemyData {
  engine::CurvePath Path;
  float WaitTime = 0.0f;
  float Speed = 0.0f;
  int PowerLevel = 1;
};

// One stage template as authored, checked: its three graph encodings agree and every curve joins
// the two points of its edge.
struct StageData {
  std::string Name;
  bool IsBoss = false;
  float Length = 0.0f;
  std::vector<PathPointData> PathPoints;
  // Edge k joins the points whose Index is entry 2k and 2k + 1; Paths[k] runs from the first to
  // the second.
  std::vector<int> Connections;
  std::vector<engine::CurvePath> Paths;
  std::size_t StartPoint = 0;  // positions in PathPoints
  std::size_t EndPoint = 0;
  std::vector<BushData> Bushes;
  std::vector<WalkingEnemyData> WalkingEnemies;
};

struct LevelData {
  std::string Name;
  std::vector<StageData> Stages;
};

}  // namespace tt
