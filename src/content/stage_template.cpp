#include "content/stage_template.h"

#include <filesystem>
#include <memory>
#include <vector>

#include "content/enemy_template.h"
#include "content/hazard_templates.h"
#include "content/looks/effect_looks.h"
#include "content/looks/stage_looks.h"
#include "level/gate.h"
#include "level/gate_gui.h"
#include "level/level_loader.h"
#include "level/level_stage_manager.h"
#include "level/starting_point.h"
#include "level/tower.h"
#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/particle_system.h"
#include "units/enemy_group_point.h"

namespace tt {
namespace {

using SharedPaths = std::vector<std::shared_ptr<const engine::CurvePath>>;

PathPoint& BuildPoint(engine::GameObject& root, const PathPointData& data) {
  engine::World& world = root.world();
  engine::GameObject& object = world.CreateGameObject(data.Id, &root.transform());
  object.transform().SetLocalPosition(data.Position);
  PathPoint* point = nullptr;
  switch (data.Type) {
    case PathPointType::StartingPoint:
      BuildStartingPointLook(object);
      point = &object.AddComponent<StartingPoint>();
      break;
    case PathPointType::Tower: {
      BuildTowerLook(object);
      engine::ParticleSystem& first = world.CreateGameObject("Particle1", &object.transform()).AddComponent<engine::ParticleSystem>();
      engine::ParticleSystem& second = world.CreateGameObject("Particle2", &object.transform()).AddComponent<engine::ParticleSystem>();
      SetUpTowerParticles(first, second);
      Tower& tower = object.AddComponent<Tower>();
      tower.Particle1 = first;
      tower.Particle2 = second;
      if (data.Gate) {
        engine::GameObject& gateObject = world.CreateGameObject("Gate", &object.transform());
        Gate& gate = gateObject.AddComponent<Gate>();
        static_cast<GateEffect&>(gate) = *data.Gate;
        gate.GUI = gateObject.AddComponent<GateGUI>();
        tower.Gate = gate;
      }
      point = &tower;
      break;
    }
    case PathPointType::EnemyGroupPoint:
      BuildEnemyPlatformLook(object);
      for (const EnemyData& enemy : data.Enemies) BuildEnemy(object, enemy);
      point = &object.AddComponent<EnemyGroupPoint>();
      break;
  }
  engine::GameObject& indicator = world.CreateGameObject("SelectedIndicator", &object.transform());
  BuildSelectedIndicator(indicator);
  indicator.SetActive(false);
  point->SelectedIndicator = indicator;
  point->Index = data.Index;
  point->Connections = data.Connections;
  return *point;
}

}  // namespace

engine::Prefab StageTemplate(StageData data) {
  auto stage = std::make_shared<const StageData>(std::move(data));
  // Baked once and shared by every copy; each copy moves them to where it stands.
  auto paths = std::make_shared<SharedPaths>();
  for (const engine::CurvePath& path : stage->Paths) paths->push_back(std::make_shared<const engine::CurvePath>(path));
  return {stage->Name, [stage, paths](engine::GameObject& root) {
            engine::World& world = root.world();
            std::vector<PathPoint*> points;
            for (const PathPointData& point : stage->PathPoints) points.push_back(&BuildPoint(root, point));
            for (std::size_t i = 0; i < points.size(); ++i)
              for (const std::size_t neighbour : stage->PathPoints[i].ConnectedTo) points[i]->ConnectedTo.emplace_back(*points[neighbour]);
            for (std::size_t k = 0; k < stage->Paths.size(); ++k)
              BuildCurveOnGround(world.CreateGameObject("Curve" + std::to_string(k), &root.transform()), stage->Paths[k]);
            BuildHazards(root, *stage);

            LevelStageManager& manager = root.AddComponent<LevelStageManager>();
            manager.Length = stage->Length;
            manager.IsBoss = stage->IsBoss;
            manager.PathPoints.assign(points.begin(), points.end());
            manager.Connections = stage->Connections;
            manager.Paths = *paths;
            manager.StartPoint = *points[stage->StartPoint];
            manager.EndPoint = dynamic_cast<EnemyGroupPoint&>(*points[stage->EndPoint]);
          }};
}

std::unordered_map<std::string, engine::Prefab> LoadStageTemplates() {
  std::unordered_map<std::string, engine::Prefab> templates;
  const std::filesystem::path folder = engine::Application::Current().resources() / "levels" / "stages";
  for (const std::filesystem::directory_entry& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".json") continue;
    StageData stage = LoadStage(file.path());
    std::string name = stage.Name;
    templates.emplace(std::move(name), StageTemplate(std::move(stage)));
  }
  return templates;
}

}  // namespace tt
