/*
 * Populates a stage with its bushes and walking enemies, as direct children of the stage root. A
 * bush is placed at a distance along one of the stage's curves and gets two looks, a trigger box,
 * its effect and a label whose placement depends on how near the enemy base is. A walking enemy
 * starts at the beginning of its own path, with a trigger sized to its body. In both, the visible
 * parts are built first and then handed to the component that drives them.
 */
#include "content/hazard_templates.h"

#include <memory>

#include "content/gate_labels.h"
#include "content/looks/bush_looks.h"
#include "content/looks/effect_looks.h"
#include "content/looks/unit_models.h"
#include "foundation/scene_names.h"
#include "level/bushes.h"
#include "level/bushes_gui.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/rotation.h"
#include "platform/physics/collider.h"
#include "platform/render/particle_system.h"
#include "platform/ui/camera_projector.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/world_label.h"
#include "units/walking_enemy_unit.h"

namespace tt {
namespace {

// A dark rounded tag standing on the bush's top, or near the enemy base hanging in front of its
// foot, sized in the world like the gates' labels: its units are kBushLabelWorldPerUnit world
// units, so the tag is about 1.55 x 0.6, less than the gap between two gates' beams, and it
// shrinks with distance as its bush does (within the scales below). Until a soldier finds the
// bush it shows "?".
constexpr float kBushLabelWorldPerUnit = 0.0065f;
// Bounds on the tag's scale relative to its size in canvas units: a 240 x 96 tag shrinks to 72 x
// 28.8 at the least and grows to 300 x 120 at the most. Beyond these bounds it no longer keeps its
// world size.
constexpr float kBushLabelLeastScale = 0.3f;
constexpr float kBushLabelMostScale = 1.25f;

BushesGUI& BuildBushLabel(engine::GameObject& bush, bool nearBase) {
  engine::World& world = bush.world();
  engine::GameObject& canvas = world.CreateGameObject("BushesGUI", &bush.transform());
  canvas.AddComponent<engine::Canvas>();
  engine::GameObject& panel = world.CreateGameObject("Panel1", &canvas.transform());
  engine::RectTransform& panelRect = panel.AddComponent<engine::RectTransform>();
  panelRect.SetSizeDelta({240, 96});
  // The pivot is the point of the tag that sits on the followed spot. At 1 the top edge is there
  // and the tag hangs down; at 0 the bottom edge is there and the tag stands up. It has to agree
  // with the offset passed to Follow below.
  panelRect.SetPivot({0.5f, nearBase ? 1.0f : 0.0f});
  engine::Image& background = panel.AddComponent<engine::Image>();
  background.SetSprite(engine::UiSprite::RoundedPanel);
  background.SetColor({0.1f, 0.12f, 0.16f, 0.78f});
  background.SetRaycastTarget(false);
  engine::WorldLabel& follow = panel.AddComponent<engine::WorldLabel>();
  follow.SetProjector(engine::MainCameraProjector());
  follow.KeepWorldSize(engine::MainCameraSizer(), kBushLabelWorldPerUnit, kBushLabelLeastScale, kBushLabelMostScale);
  follow.SetKeepInWindow(true);
  follow.SetHideOffWindow(true);
  follow.Follow(bush, nearBase ? glm::vec3(0, 0.2f, -0.3f) : glm::vec3(0, 0.9f, 0));

  engine::GameObject& textObject = world.CreateGameObject("Text1", &panel.transform());
  engine::RectTransform& textRect = textObject.AddComponent<engine::RectTransform>();
  // Anchors at opposite corners with a zero size delta make the text fill the panel, so it follows
  // any change of the panel's size.
  textRect.SetAnchors({0, 0}, {1, 1});
  textRect.SetSizeDelta({0, 0});
  engine::Text& text = textObject.AddComponent<engine::Text>();
  text.SetFontSize(66);
  text.SetAlignment(engine::TextAnchor::MiddleCenter);
  text.SetRichText(true);
  text.SetRaycastTarget(false);
  text.SetText("?");

  BushesGUI& gui = canvas.AddComponent<BushesGUI>();
  gui.Panel1 = panel;
  gui.Text1 = text;
  return gui;
}

// Needs the curve named by the bush's Edge to exist in the stage's paths. The label is built after
// the position is set, because the choice of its place reads that position.
void BuildBush(engine::GameObject& stageRoot, const StageData& stage, const BushData& data) {
  engine::World& world = stageRoot.world();
  const engine::CurvePath& curve = stage.Paths.at(data.Edge);
  engine::GameObject& object = world.CreateGameObject("Bushes", &stageRoot.transform());
  object.transform().SetLocalPosition(curve.PointAtDistance(data.Distance, engine::EndOfPath::Stop));
  const glm::vec3 along = curve.DirectionAtDistance(data.Distance, engine::EndOfPath::Stop);
  // The height part of the direction is dropped, so the bush stays upright on a sloping curve and
  // turns only about the vertical axis. Its local z then runs along the road and its x across it,
  // which the trigger's size relies on.
  object.transform().SetLocalRotation(engine::LookRotation(glm::vec3(along.x, 0, along.z)));

  engine::GameObject& good = world.CreateGameObject("GoodVisual", &object.transform());
  BuildGoodBushLook(good);
  engine::GameObject& bad = world.CreateGameObject("BadVisual", &object.transform());
  BuildBadBushLook(bad);

  // Wide enough that the soldiers walking beside the curve pass through it too.
  engine::BoxCollider& trigger = object.AddComponent<engine::BoxCollider>();
  trigger.isTrigger = true;
  trigger.size = glm::vec3(1.4f, 1.0f, 0.8f);
  // Half the box's height, so the trigger reaches from the bush's origin up to 1.0.
  trigger.center = glm::vec3(0, 0.5f, 0);

  Bushes& bush = object.AddComponent<Bushes>();
  if (data.Fixed) {
    // Copies just the GateEffect part of the bush; its other members are left as they were.
    // DontRandom goes with it to mark the effect as given by the stage data.
    static_cast<GateEffect&>(bush) = *data.Fixed;
    bush.DontRandom = true;
  }
  bush.GoodVisual = good;
  bush.BadVisual = bad;
  // Both positions are in the stage's space, since the bush is a direct child of the stage root.
  // With the base at z 40, a bush at z 36 is 4 away, under the 5.5 limit, and gets the low label;
  // one at z 30 is 10 away and gets the high one.
  bush.GUI = BuildBushLabel(object, NearEnemyBase(object.transform().localPosition(), stage.PathPoints[stage.EndPoint].Position));
}

void BuildWalkingEnemy(engine::GameObject& stageRoot, const WalkingEnemyData& data) {
  engine::World& world = stageRoot.world();
  engine::GameObject& root = world.CreateGameObject("WalkingEnemyUnit", &stageRoot.transform());
  root.SetLayer(Layers::CHARACTER_ENEMY_INT);
  root.transform().SetLocalPosition(data.Path.PointAtDistance(0, engine::EndOfPath::Stop));
  const StickmanRig rig = BuildEnemyModel(root, data.PowerLevel);
  engine::ParticleSystem& dieParticle =
      world.CreateGameObject("DieParticle", &root.transform()).AddComponent<engine::ParticleSystem>();
  SetUpDieParticle(dieParticle);
  engine::GameObject& blood = BuildBloodMark(root);

  // The capsule follows the body height for this power level, so it must use the same level as the
  // model. A height of 2 gives a radius of 0.6 and a centre at 1, and the capsule spans 0 to 2
  // above the root.
  const float height = EnemyBodyHeight(data.PowerLevel);
  engine::CapsuleCollider& trigger = root.AddComponent<engine::CapsuleCollider>();
  trigger.isTrigger = true;
  trigger.radius = 0.3f * height;
  trigger.height = height;
  trigger.center = glm::vec3(0, 0.5f * height, 0);

  WalkingEnemyUnit& enemy = root.AddComponent<WalkingEnemyUnit>();
  // The enemy gets its own copy of the path, so it does not depend on the stage data staying
  // alive.
  enemy.Path = std::make_shared<const engine::CurvePath>(data.Path);
  enemy.WaitTime = data.WaitTime;
  enemy.Speed = data.Speed;
  enemy.PowerLevel = data.PowerLevel;
  enemy.Animator = *rig.animator;
  enemy.Visual = *rig.visual;
  enemy.Shadow = *rig.shadow;
  enemy.Blood = blood;
  enemy.DieParticle = dieParticle;
}

}  // namespace

// Bushes are built before walking enemies, each in the order of its list; an empty list adds
// nothing.
void BuildHazards(engine::GameObject& stageRoot, const StageData& stage) {
  for (const BushData& bush : stage.Bushes) BuildBush(stageRoot, stage, bush);
  for (const WalkingEnemyData& enemy : stage.WalkingEnemies) BuildWalkingEnemy(stageRoot, enemy);
}

}  // namespace tt
