/*
 * Reads one stage file into a StageData and refuses values the rest of the level code could not
 * use. LoadStage reads points, edges and curves first, has ResolveStageGraph cross-check them, and
 * only then checks the layout, which needs the start and end positions found there. Bushes come
 * after the curves because each is validated against the curve it stands on. Problems are reported
 * through Fail on the offending field, so the message can name the place in the file.
 */
#include <cmath>
#include <string>

#include <glm/vec3.hpp>

#include "level/level_fields.h"
#include "level/level_loader.h"
#include "level/stage_graph.h"
#include "level/stage_layout.h"

namespace tt {
namespace {

// Only a field that is present can be refused; leaving it out passes on any kind of point.
void RefuseUnless(const JsonField& field, bool allowed, const std::string& owner) {
  if (field.Present() && !allowed) field.Fail("belongs on a " + owner + " only");
}

// ConnectedTo stays empty here: an id may name a point further down the file, so ResolveStageGraph
// fills it once all points are read.
PathPointData ReadPoint(const JsonField& field) {
  PathPointData point;
  point.Id = field["Id"].As<std::string>();
  point.Type = field["Type"].Enum<PathPointType>({
      {"StartingPoint", PathPointType::StartingPoint},
      {"Tower", PathPointType::Tower},
      {"EnemyGroupPoint", PathPointType::EnemyGroupPoint},
  });
  point.Index = field["Index"].As<int>();
  point.Position = field["Position"].As<glm::vec3>();
  point.Connections = field["Connections"].List<int>();

  // A field on the wrong kind of point would be silently dropped by the scene builder.
  RefuseUnless(field["Gate"], point.Type == PathPointType::Tower, "Tower");
  RefuseUnless(field["Enemies"], point.Type == PathPointType::EnemyGroupPoint, "EnemyGroupPoint");
  // A tower without a Gate field is valid and keeps the optional empty.
  if (field["Gate"].Present()) point.Gate = ReadGateEffect(field["Gate"]);
  if (point.Type == PathPointType::EnemyGroupPoint) {
    const JsonField enemies = field["Enemies"];
    // An empty group would win the stage before a soldier arrives.
    if (enemies.Size() == 0) enemies.Fail("should hold at least one enemy");
    for (std::size_t i = 0; i < enemies.Size(); ++i) {
      point.Enemies.push_back({IntAtLeast(enemies[i]["PowerLevel"], 1), enemies[i]["Position"].As<glm::vec3>()});
    }
  }
  return point;
}

// Needs stage.Paths complete, for both the range check on Edge and the length limit on Distance.
BushData ReadBush(const JsonField& field, const StageData& stage) {
  BushData bush;
  const JsonField edge = field["Edge"];
  // Read as a signed int so that a negative entry is refused before the cast, which would turn it
  // into a huge index.
  const int edgeIndex = IntAtLeast(edge, 0);
  if (static_cast<std::size_t>(edgeIndex) >= stage.Paths.size()) edge.Fail("names no entry of Paths");
  bush.Edge = static_cast<std::size_t>(edgeIndex);
  bush.Distance = FloatAtLeast(field["Distance"], 0.0f);
  const float length = stage.Paths[bush.Edge].Length();
  // The very end of the curve is still allowed: on a curve 8 long, 8 passes and 8.5 is refused.
  if (bush.Distance > length) field["Distance"].Fail("lies past the end of its curve, " + std::to_string(length) + " long");
  // The effect's fields sit directly on the bush, not in a nested object as a tower's Gate does.
  // Without DontRandom, Fixed stays empty and the effect is drawn later.
  if (field["DontRandom"].Or(false)) bush.Fixed = ReadGateEffect(field);
  return bush;
}

void RequireSharedSpot(const JsonField& field, glm::vec3 position, glm::vec3 spot, const std::string& what) {
  RequireSameSpot(field, position, spot,
                  "should be " + Describe(spot) + ", where every stage has " + what + ", not " + Describe(position));
}

// The walks between stages are fixed curves, so they meet only stages that start and end on the
// shared spots; and soldiers walk on the ground.
void CheckLayout(const StageData& stage, const JsonField& root) {
  const JsonField points = root["PathPoints"];
  for (std::size_t i = 0; i < stage.PathPoints.size(); ++i) {
    const glm::vec3 position = stage.PathPoints[i].Position;
    if (std::abs(position.y) > kSameSpotTolerance) {
      points[i]["Position"].Fail("should lie on the ground (y = 0), not at " + Describe(position));
    }
  }
  // StartPoint and EndPoint are positions in PathPoints, and the JSON list has the same order, so
  // one index serves both.
  RequireSharedSpot(points[stage.StartPoint]["Position"], stage.PathPoints[stage.StartPoint].Position,
                    kStageStartPoint, "its starting point");
  RequireSharedSpot(points[stage.EndPoint]["Position"], stage.PathPoints[stage.EndPoint].Position,
                    kStageEnemyGroupPoint, "its enemy group point");
}

WalkingEnemyData ReadWalkingEnemy(const JsonField& field) {
  WalkingEnemyData enemy;
  enemy.Path = ReadCurve(field["Path"]);
  enemy.WaitTime = FloatAtLeast(field["WaitTime"], 0.0f);
  enemy.Speed = field["Speed"].As<float>();
  // Checked by hand because the bound itself is refused: a speed of exactly 0 would never finish
  // the curve.
  if (enemy.Speed <= 0.0f) field["Speed"].Fail("should be above 0");
  enemy.PowerLevel = IntAtLeast(field["PowerLevel"], 1);
  return enemy;
}

}  // namespace

StageData LoadStage(const std::filesystem::path& path) {
  const JsonField root = ParseFile(path);

  StageData stage;
  // The name is the file name without folder or extension: stages/forest.json gives forest.
  stage.Name = path.stem().string();
  stage.IsBoss = root["IsBoss"].As<bool>();
  stage.Length = root["Length"].As<float>();
  if (stage.Length <= 0.0f) root["Length"].Fail("should be above 0");
  for (std::size_t i = 0; i < root["PathPoints"].Size(); ++i) stage.PathPoints.push_back(ReadPoint(root["PathPoints"][i]));
  stage.Connections = root["Connections"].List<int>();
  for (std::size_t k = 0; k < root["Paths"].Size(); ++k) stage.Paths.push_back(ReadCurve(root["Paths"][k]));
  ResolveStageGraph(stage, root);
  CheckLayout(stage, root);

  const JsonField bushes = root["Bushes"];
  // Bushes and WalkingEnemies may be left out; Present is tested before Size, so a missing list
  // adds nothing.
  for (std::size_t i = 0; bushes.Present() && i < bushes.Size(); ++i) stage.Bushes.push_back(ReadBush(bushes[i], stage));
  const JsonField walking = root["WalkingEnemies"];
  for (std::size_t i = 0; walking.Present() && i < walking.Size(); ++i) {
    stage.WalkingEnemies.push_back(ReadWalkingEnemy(walking[i]));
  }
  return stage;
}

}  // namespace tt
