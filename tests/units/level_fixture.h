/*
 * Builds a small playable level in code. The constructor makes the managers and an empty level,
 * SetUpStage hangs a three-point stage below it, and Play starts the game on that stage. The order
 * matters: BuildStage needs `level`, while `start`, `tower` and `enemies` stay null until
 * SetUpStage has run. A test that wants a gate on the tower sets `towerGate` before that, as it is
 * read only while the stage is being built. Soldiers then come out of the pool through Arrive or
 * SpawnInto, which enter them both in the level and in a path point.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flow/game_manager.h"
#include "foundation/scene_names.h"
#include "foundation/assets_configuration.h"
#include "level/gate.h"
#include "level/gate_gui.h"
#include "level/level_manager.h"
#include "level/level_stage_manager.h"
#include "level/path_point.h"
#include "level/starting_point.h"
#include "level/tower.h"
#include "platform/core/transform.h"
#include "platform/curves/bezier_path.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/text.h"
#include "services/game_services_fixture.h"
#include "units/enemy_group_point.h"
#include "units/enemy_unit.h"
#include "units/player_unit.h"
#include "units/pool_manager.h"
#include "units/skin.h"
#include "units/unit_movement.h"
#include "units/unit_skin_controller.h"
#include "units/visual_bounce.h"

namespace tt::test {

// The managers of play over a stage built by hand, with plain soldiers (no looks): small enough
// that a test states every point and curve it relies on.
//
//   start (0) -- tower (1) -- enemies (2), each edge a straight curve; the stage stands at z = -11.
class LevelTest : public GameServicesTest {
 protected:
  LevelTest() {
    game = &world.CreateGameObject("GameManager").AddComponent<GameManager>();
    // Made as a template copy, so the manager wakes with its templates in place.
    pools = world.Instantiate({"PoolManager", [](engine::GameObject& root) {
                                 PoolManager& manager = root.AddComponent<PoolManager>();
                                 // The place in UnitTemplates is the soldier's level, so the
                                 // templates must be added in order. Six of them give levels 0 to
                                 // 5, and a level of 6 has no pool.
                                 for (int unitLevel = 0; unitLevel < 6; ++unitLevel) manager.UnitTemplates.push_back(Soldier(unitLevel));
                                 // Items with an empty SkinTemplate get no entry, so wearing one
                                 // of them leaves the bones bare.
                                 for (const ShopItemSO& item : AssetsConfiguration::instance().AllShopItems)
                                   if (!item.SkinTemplate.empty())
                                     manager.SkinTemplates.emplace(item.SkinTemplate, SkinLook(item.SkinTemplate));
                               }})
                .GetComponent<PoolManager>();

    engine::GameObject& levelObject = world.CreateGameObject("LevelManager");
    level = &levelObject.AddComponent<LevelManager>();
    // BuildStage puts each stage below this container.
    level->LevelContainer = world.CreateGameObject("LevelContainer", &levelObject.transform());
    level->PlayerArmyPos = world.CreateGameObject("PlayerArmyPos", &levelObject.transform());
    level->EnemyArmyPos = world.CreateGameObject("EnemyArmyPos", &levelObject.transform());
    level->Enviros.emplace_back(world.CreateGameObject("Enviro", &levelObject.transform()));
  }

  // The stage with enemies of these powers, weakest first once collected.
  void SetUpStage(std::vector<int> enemyPowers = {1}) {
    // The points lie at 0, 8 and 16 along the stage's z, so with the stage at -11 they stand at
    // -11, -3 and 5 in the world.
    stage = &BuildStage(glm::vec3(0, 0, -11), std::move(enemyPowers));
    start = stage->StartPoint.Get();
    // BuildStage lists the points by Index, so entry 1 is the tower.
    tower = stage->PathPoints[1].Get();
    enemies = stage->EndPoint.Get();
  }

  static constexpr glm::vec3 kVisualScale{1.3f, 1.45f, 1.3f};

  // The level is captured by value, as the builder runs after the call that made it has returned.
  static engine::Prefab Soldier(int unitLevel) {
    return {"Soldier", [unitLevel](engine::GameObject& root) {
              engine::World& w = root.world();
              root.AddComponent<UnitMovement>();
              UnitSkinController& skins = root.AddComponent<UnitSkinController>();
              // Tests look the bones up by the names "Head", "Chest" and "Hand", so these must
              // stay as they are.
              skins.HeadBone = w.CreateGameObject("Head", &root.transform());
              skins.ChestBone = w.CreateGameObject("Chest", &root.transform());
              skins.HandBone = w.CreateGameObject("Hand", &root.transform());
              PlayerUnit& unit = root.AddComponent<PlayerUnit>();
              unit.Level = unitLevel;
              unit.Visual = w.CreateGameObject("Visual", &root.transform());
              // Not 1, as a bigger soldier's model: bounces must come back to it, not to 1.
              unit.Visual->transform().SetLocalScale(kVisualScale);
              VisualBounce& bounce = root.AddComponent<VisualBounce>();
              // The bounce and the unit share one model, so a test reads the effect of a bounce
              // from `unit.Visual`.
              bounce.Visual = unit.Visual;
              unit.Bounce = bounce;
              unit.Shadow = w.CreateGameObject("Shadow", &root.transform());
              unit.Blood = w.CreateGameObject("Blood", &root.transform());
              // Off from the start: tests take an active Blood as the mark of a fallen soldier.
              unit.Blood->SetActive(false);
            }};
  }
  static engine::Prefab SkinLook(const std::string& name) {
    return {name, [](engine::GameObject& root) {
              root.AddComponent<Skin>();
              root.AddComponent<engine::MeshRenderer>(engine::Mesh::Box, glm::vec4(1), true);
            }};
  }

  // Everything is wired inside the prefab's builder, so the stage wakes with its points, curves
  // and enemies complete. The powers are copied into the builder.
  LevelStageManager& BuildStage(glm::vec3 at, std::vector<int> enemyPowers) {
    engine::Prefab prefab{"Stage", [this, enemyPowers](engine::GameObject& root) {
                            LevelStageManager& manager = root.AddComponent<LevelStageManager>();
                            PathPoint& first = AddPoint<StartingPoint>(root, "start", 0, {0, 0, 0});
                            Tower& second = AddPoint<Tower>(root, "tower", 1, {0, 0, 8});
                            // An empty function counts as false, which leaves the tower without a
                            // gate.
                            if (towerGate) {
                              engine::GameObject& gateObject = world.CreateGameObject("Gate", &second.transform());
                              Gate& gate = gateObject.AddComponent<Gate>();
                              GateGUI& gui = gateObject.AddComponent<GateGUI>();
                              for (std::size_t i = 0; i < 4; ++i) gui.Panels[i] = world.CreateGameObject("Panel", &gateObject.transform());
                              // Each text sits on the panel of the same index. The fourth panel
                              // has none.
                              for (std::size_t i = 0; i < 3; ++i) gui.Texts[i] = gui.Panels[i]->AddComponent<engine::Text>();
                              gate.GUI = gui;
                              // Called after the GUI is attached, so the test's function can
                              // already reach the labels.
                              towerGate(gate);
                              second.Gate = gate;
                            }
                            EnemyGroupPoint& last = AddPoint<EnemyGroupPoint>(root, "enemies", 2, {0, 0, 16});
                            for (std::size_t i = 0; i < enemyPowers.size(); ++i) {
                              engine::GameObject& object = world.CreateGameObject("Enemy", &last.transform());
                              // Enemies stand in a row 0.6 apart: the third is at x = 1.2.
                              object.transform().SetLocalPosition(glm::vec3(0.6f * static_cast<float>(i), 0, 0));
                              object.AddComponent<UnitMovement>().isEnemyUnit = true;
                              object.AddComponent<EnemyUnit>().PowerLevel = enemyPowers[i];
                            }
                            // Connect reads the Index and position that AddPoint has set, so it
                            // comes after all the points. The two calls leave the stage's
                            // Connections as 0, 1, 1, 2.
                            Connect(manager, first, second);
                            Connect(manager, second, last);
                            manager.PathPoints = {first, second, last};
                            manager.StartPoint = first;
                            manager.EndPoint = last;
                          }};
    return *world.Instantiate(prefab, &level->LevelContainer->transform(), at, glm::quat(1, 0, 0, 0))
                .GetComponent<LevelStageManager>();
  }

  // Returns the concrete type, so the caller can go on to set members that only a Tower or an
  // EnemyGroupPoint has.
  template <class Point>
  Point& AddPoint(engine::GameObject& stageRoot, const std::string& name, int index, glm::vec3 local) {
    engine::GameObject& object = world.CreateGameObject(name, &stageRoot.transform());
    object.transform().SetLocalPosition(local);
    Point& point = object.template AddComponent<Point>();
    point.Index = index;
    return point;
  }

  // The stage's Connections is a flat list with two entries for a curve: Paths[k] joins
  // Connections[2k] and Connections[2k + 1]. The curve is stored once, from `a` to `b`, but each
  // point learns of the other, so the link can be followed both ways.
  static void Connect(LevelStageManager& manager, PathPoint& a, PathPoint& b) {
    manager.Connections.push_back(a.Index);
    manager.Connections.push_back(b.Index);
    // Local positions keep the curve in the stage's own space: the first runs from z = 0 to z = 8
    // wherever the stage stands.
    const glm::vec3 from = a.transform().localPosition();
    const glm::vec3 to = b.transform().localPosition();
    const std::vector<glm::vec3> anchors{from, to};
    manager.Paths.push_back(std::make_shared<const engine::CurvePath>(engine::BezierPath::FromAnchors(anchors)));
    a.Connections.push_back(b.Index);
    b.Connections.push_back(a.Index);
    a.ConnectedTo.emplace_back(b);
    b.ConnectedTo.emplace_back(a);
  }

  // Menu, then the level starts as the menu's tap starts it: set-up, then play.
  void Play() {
    // A test that goes back to the menu loses its stage and must set `stage` to null, or no new
    // one is built here.
    if (!stage) SetUpStage();
    game->StartFirstLevel();
    Step(2);
    // A failed ASSERT leaves only Play; the test that called it runs on.
    ASSERT_EQ(game->GameState(), GameState::Gameplay);
  }

  // A soldier of the army walking into `point`, as at the end of its curve.
  PlayerUnit& Arrive(PathPoint& point, int unitLevel = 0) {
    PlayerUnit& unit = pools->SpawnUnit(unitLevel, nullptr);
    level->AddUnit(unit);
    point.AddUnit(unit);
    return unit;
  }

  // Like Arrive but in the other order: the point takes the soldier before the level counts it.
  PlayerUnit& SpawnInto(PathPoint& point, int unitLevel = 0) {
    PlayerUnit& unit = pools->SpawnUnit(unitLevel, nullptr);
    point.AddUnit(unit);
    level->AddUnit(unit);
    return unit;
  }

  // The plain soldiers have no body; this gives one what the real template gives, so that
  // triggers on its way report it.
  static void GiveBody(PlayerUnit& unit) {
    // A soldier that already has a collider keeps it, so a second call adds nothing.
    if (unit.Collider) return;
    engine::GameObject& object = unit.gameObject();
    object.SetLayer(Layers::CHARACTER_INT);
    engine::CapsuleCollider& collider = object.AddComponent<engine::CapsuleCollider>();
    collider.radius = 0.15f;
    collider.height = 0.5f;
    collider.center = glm::vec3(0, 0.25f, 0);
    engine::Rigidbody& body = object.AddComponent<engine::Rigidbody>();
    body.useGravity = false;
    body.freezeRotation = true;
    // Kinematic and without gravity, so the soldier's own movement places it and physics does not
    // push or pull it.
    body.isKinematic = true;
    unit.Collider = collider;
  }

  // The pointers are dereferenced at once, so none may be null.
  std::vector<engine::Ref<PathPoint>> Route(std::initializer_list<PathPoint*> points) {
    std::vector<engine::Ref<PathPoint>> route;
    for (PathPoint* point : points) route.emplace_back(*point);
    return route;
  }

  int ArmyPower() const { return static_cast<int>(level->PlayerPowerLevel()); }

  // When set, the tower gets a gate made by it (with labels), before the stage wakes.
  std::function<void(Gate&)> towerGate;
  // Needs a stage built with `towerGate` set. The cast is unchecked and holds because BuildStage
  // makes the second point a Tower.
  Gate& TowerGate() const { return *static_cast<Tower*>(tower)->Gate; }

  // Plain pointers that own nothing: the objects belong to `world`.
  GameManager* game = nullptr;
  PoolManager* pools = nullptr;
  LevelManager* level = nullptr;
  LevelStageManager* stage = nullptr;
  PathPoint* start = nullptr;
  PathPoint* tower = nullptr;
  EnemyGroupPoint* enemies = nullptr;
};

}  // namespace tt::test
