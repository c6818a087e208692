#include <optional>
#include <stdexcept>
#include <string>

#include "level/level_fields.h"
#include "level/level_loader.h"
#include "level/stage_graph.h"
#include "platform/storage/whole_file.h"

namespace tt {
namespace {

void RefuseUnless(const JsonField& field, bool allowed, const std::string& owner) {
  if (field.Present() && !allowed) field.Fail("belongs on a " + owner + " only");
}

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
  RefuseUnless(field["Units"], point.Type == PathPointType::StartingPoint, "StartingPoint");
  RefuseUnless(field["Enemies"], point.Type == PathPointType::EnemyGroupPoint, "EnemyGroupPoint");
  if (field["Gate"].Present()) point.Gate = ReadGateEffect(field["Gate"]);
  if (field["Units"].Present()) {
    for (std::size_t i = 0; i < field["Units"].Size(); ++i) point.Units.push_back(IntAtLeast(field["Units"][i], 0));
  }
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

BushData ReadBush(const JsonField& field, const StageData& stage) {
  BushData bush;
  const JsonField edge = field["Edge"];
  const int edgeIndex = IntAtLeast(edge, 0);
  if (static_cast<std::size_t>(edgeIndex) >= stage.Paths.size()) edge.Fail("names no entry of Paths");
  bush.Edge = static_cast<std::size_t>(edgeIndex);
  bush.Distance = FloatAtLeast(field["Distance"], 0.0f);
  const float length = stage.Paths[bush.Edge].Length();
  if (bush.Distance > length) field["Distance"].Fail("lies past the end of its curve, " + std::to_string(length) + " long");
  if (field["DontRandom"].Or(false)) bush.Fixed = ReadGateEffect(field);
  return bush;
}

WalkingEnemyData ReadWalkingEnemy(const JsonField& field) {
  WalkingEnemyData enemy;
  enemy.Path = ReadCurve(field["Path"]);
  enemy.WaitTime = FloatAtLeast(field["WaitTime"], 0.0f);
  enemy.Speed = field["Speed"].As<float>();
  if (enemy.Speed <= 0.0f) field["Speed"].Fail("should be above 0");
  enemy.PowerLevel = IntAtLeast(field["PowerLevel"], 1);
  return enemy;
}

}  // namespace

StageData LoadStage(const std::filesystem::path& path) {
  const std::optional<std::string> text = engine::whole_file::Read(path);
  if (!text) throw std::runtime_error(path.string() + ": not found");
  const JsonField root = JsonField::Parse(*text, path.string());

  StageData stage;
  stage.Name = path.stem().string();
  stage.IsBoss = root["IsBoss"].As<bool>();
  stage.Length = root["Length"].As<float>();
  if (stage.Length <= 0.0f) root["Length"].Fail("should be above 0");
  for (std::size_t i = 0; i < root["PathPoints"].Size(); ++i) stage.PathPoints.push_back(ReadPoint(root["PathPoints"][i]));
  stage.Connections = root["Connections"].List<int>();
  for (std::size_t k = 0; k < root["Paths"].Size(); ++k) stage.Paths.push_back(ReadCurve(root["Paths"][k]));
  ResolveStageGraph(stage, root);

  const JsonField bushes = root["Bushes"];
  for (std::size_t i = 0; bushes.Present() && i < bushes.Size(); ++i) stage.Bushes.push_back(ReadBush(bushes[i], stage));
  const JsonField walking = root["WalkingEnemies"];
  for (std::size_t i = 0; walking.Present() && i < walking.Size(); ++i) {
    stage.WalkingEnemies.push_back(ReadWalkingEnemy(walking[i]));
  }
  return stage;
}

}  // namespace tt
