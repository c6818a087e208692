/*
 * Turns stage data into prefabs whose builders create a stage's whole object tree. StageTemplate
 * moves the data and its curves into shared storage once, and each run of the builder only reads
 * them. A run lays the ground area, builds the path points in data order, links them by index,
 * adds curves and hazards, and finally fills the stage manager on the root. The order of the
 * points carries through everything: connections, the start and the end are all positions in that
 * one list.
 */
#include "content/stage_template.h"

#include <memory>
#include <vector>

#include "content/enemy_template.h"
#include "content/gate_labels.h"
#include "content/hazard_templates.h"
#include "content/looks/effect_looks.h"
#include "content/looks/stage_looks.h"
#include "foundation/scene_names.h"
#include "level/gate.h"
#include "level/gate_gui.h"
#include "level/level_loader.h"
#include "level/level_stage_manager.h"
#include "level/starting_point.h"
#include "level/tower.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/ui/canvas.h"
#include "units/enemy_group_point.h"

namespace tt {
namespace {

using SharedPaths = std::vector<std::shared_ptr<const engine::CurvePath>>;

// What the finger presses and drags over: a trigger a little wider than the point's pad, low
// enough not to hide a point standing 4 units behind it from the game camera, on the UI layer,
// which only the path drawing's rays look at.
void AddTouchArea(engine::GameObject& point, float width) {
  point.SetLayer(Layers::UI_INT);
  engine::BoxCollider& area = point.AddComponent<engine::BoxCollider>();
  area.isTrigger = true;
  // Centred at half its height, the box stands on the point's ground, from y = 0 to 1.2.
  area.size = glm::vec3(width, 1.2f, width);
  area.center = glm::vec3(0, 0.6f, 0);
}

// Where the free end of the drawn line lies: the stage's ground, reaching well past the road on
// both sides so the line follows a finger that strays. Its top is at y = 0.
void AddGroundArea(engine::GameObject& ground, float length) {
  constexpr float kWidth = 40;
  ground.SetLayer(Layers::GROUND_INT);
  engine::BoxCollider& area = ground.AddComponent<engine::BoxCollider>();
  area.size = glm::vec3(kWidth, 0.2f, length);
  // The box runs in z from -kGroundLead to length - kGroundLead, so it starts a little before the
  // stage's origin. Lowered by half its thickness, 0.1, its top face comes to y = 0.
  area.center = glm::vec3(0, -0.1f, length / 2 - kGroundLead);
}

// Creates one point's object, dresses it by type, then fills in what all types share. ConnectedTo
// is left to the caller, as the neighbours may not exist yet. The labels reference is carried from
// call to call, so that all gates of a stage write on one canvas.
PathPoint& BuildPoint(engine::GameObject& root, const PathPointData& data, glm::vec3 enemyBase,
                      engine::Ref<engine::GameObject>& labels) {
  engine::World& world = root.world();
  engine::GameObject& object = world.CreateGameObject(data.Id, &root.transform());
  object.transform().SetLocalPosition(data.Position);
  // Each case must set this, because the code after the switch writes through it. A new point type
  // needs a case of its own.
  PathPoint* point = nullptr;
  switch (data.Type) {
    case PathPointType::StartingPoint:
      BuildStartingPointLook(object);
      AddTouchArea(object, 2.6f);
      point = &object.AddComponent<StartingPoint>();
      break;
    case PathPointType::Tower: {
      BuildTowerLook(object);
      AddTouchArea(object, 2.6f);
      engine::ParticleSystem& first = world.CreateGameObject("Particle1", &object.transform()).AddComponent<engine::ParticleSystem>();
      engine::ParticleSystem& second = world.CreateGameObject("Particle2", &object.transform()).AddComponent<engine::ParticleSystem>();
      SetUpTowerParticles(first, second);
      Tower& tower = object.AddComponent<Tower>();
      tower.Particle1 = first;
      tower.Particle2 = second;
      // A tower without gate data gets no gate object, and its Gate reference stays as the
      // component made it.
      if (data.Gate) {
        engine::GameObject& gateObject = world.CreateGameObject("Gate", &object.transform());
        Gate& gate = gateObject.AddComponent<Gate>();
        // Assigns only the GateEffect part of the gate; the fields Gate adds itself, such as GUI,
        // are untouched and set separately.
        static_cast<GateEffect&>(gate) = *data.Gate;
        GateGUI& gui = gateObject.AddComponent<GateGUI>();
        // The canvas is made by the first gate that needs it and reused by the later ones, so a
        // stage without gates has none. It hangs from the stage root, not from the tower.
        if (!labels) labels = world.CreateGameObject("GateLabels", &root.transform()).AddComponent<engine::Canvas>().gameObject();
        BuildGateLabels(*labels, object, enemyBase, gate, gui);
        gate.GUI = gui;
        tower.Gate = gate;
      }
      point = &tower;
      break;
    }
    case PathPointType::EnemyGroupPoint:
      BuildEnemyPlatformLook(object);
      AddTouchArea(object, 3.6f);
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
  // The builder holds shared pointers, so copying it does not copy the stage. From here on data is
  // moved from: read the stage through this pointer, as the name below does.
  auto stage = std::make_shared<const StageData>(std::move(data));
  // Baked once and shared by every copy; each copy moves them to where it stands.
  auto paths = std::make_shared<SharedPaths>();
  for (const engine::CurvePath& path : stage->Paths) paths->push_back(std::make_shared<const engine::CurvePath>(path));
  return {stage->Name, [stage, paths](engine::GameObject& root) {
            engine::World& world = root.world();
            // The road under it is the scenery's; the stage keeps the area the finger's rays meet.
            AddGroundArea(world.CreateGameObject("Ground", &root.transform()), stage->Length);
            // Kept parallel to stage->PathPoints: points[i] is built from PathPoints[i], which is
            // what lets the indices in the data pick the built objects.
            std::vector<PathPoint*> points;
            engine::Ref<engine::GameObject> labels;
            // Taken from the data rather than from a built object, since gates need it while the
            // end point may still be unbuilt.
            const glm::vec3 enemyBase = stage->PathPoints[stage->EndPoint].Position;
            for (const PathPointData& point : stage->PathPoints) points.push_back(&BuildPoint(root, point, enemyBase, labels));
            // A second pass, because a link may lead forward: if point 0 connects to 2, points[2]
            // does not exist while point 0 is being built. Only the links listed in the data are
            // added, with no reverse link made here.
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
            // The end must be a point of the EnemyGroupPoint type; for any other, this cast of a
            // reference throws std::bad_cast.
            manager.EndPoint = dynamic_cast<EnemyGroupPoint&>(*points[stage->EndPoint]);
          }};
}

// Each template gets its own copy of its stage, so the vector need not outlive the call. If two
// stages share a name, the first one stays in the map.
std::unordered_map<std::string, engine::Prefab> StageTemplates(const std::vector<StageData>& stages) {
  std::unordered_map<std::string, engine::Prefab> templates;
  for (const StageData& stage : stages) templates.emplace(stage.Name, StageTemplate(stage));
  return templates;
}

}  // namespace tt
