#include "content/yardstick_template.h"

#include <string>

#include "content/looks/effect_looks.h"
#include "content/looks/mesh_part.h"
#include "content/looks/stage_looks.h"
#include "content/looks/stickman_rig.h"
#include "content/looks/unit_models.h"
#include "foundation/assets_configuration.h"
#include "foundation/scene_names.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/physics/character_joint.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "platform/ui/camera_projector.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/world_label.h"
#include "units/character_ragdoll.h"
#include "units/yardstick_controller.h"
#include "units/yardstick_enemy_unit.h"

namespace tt {
namespace {

using engine::Mesh;

constexpr int kSegments = 10;
constexpr float kPositionAdd = 1.6f;
// Beating them all takes a strong army; the first few fall to any.
const std::vector<int> kPowerLevels{2, 4, 7, 11, 16, 23, 32, 45, 62, 85};
constexpr float kLabelHeight = 1.41f;  // of the segments above the row's origin
// The enemies' look is that of this power; the row scales them on from there.
constexpr int kLookPower = 5;

// One limb of the ragdoll on a bone of the rig, jointed to `parent` at the bone's origin.
struct Limb {
  const char* bone;
  engine::Rigidbody* parent;
  glm::vec3 jointAnchor;
  float mass;
};

engine::Rigidbody& AddLimbBody(engine::GameObject& bone, CharacterRagdoll& ragdoll, float mass) {
  bone.SetLayer(Layers::RAGDOLL_INT);
  engine::Rigidbody& body = bone.AddComponent<engine::Rigidbody>();
  body.isKinematic = true;
  body.mass = mass;
  ragdoll.BodyParts.emplace_back(body);
  return body;
}

template <class Shape>
Shape& AddLimbCollider(engine::GameObject& bone, CharacterRagdoll& ragdoll, glm::vec3 center) {
  Shape& shape = bone.AddComponent<Shape>();
  shape.center = center;
  shape.SetEnabled(false);
  ragdoll.Colliders.emplace_back(shape);
  return shape;
}

void AddJoint(engine::GameObject& bone, engine::Rigidbody& parent, glm::vec3 anchor) {
  engine::CharacterJoint& joint = bone.AddComponent<engine::CharacterJoint>();
  joint.connectedBody = parent;
  joint.anchor = anchor;
  joint.swingLimitDegrees = 60;
  joint.twistLimitDegrees = 30;
}

// Hips, chest, head, two legs and two arms, sized to the rig's meshes; hips first for the throw.
CharacterRagdoll& BuildRagdoll(engine::GameObject& root, engine::Transform& visual) {
  namespace s = stickman;
  CharacterRagdoll& ragdoll = root.AddComponent<CharacterRagdoll>();
  engine::GameObject& hips = visual.Find(s::kRig)->gameObject();
  engine::Rigidbody& hipsBody = AddLimbBody(hips, ragdoll, 1.0f);
  AddLimbCollider<engine::SphereCollider>(hips, ragdoll, {}).radius = 0.05f;

  engine::GameObject& chest = visual.Find(s::kChest)->gameObject();
  engine::Rigidbody& chestBody = AddLimbBody(chest, ragdoll, 1.0f);
  AddLimbCollider<engine::BoxCollider>(chest, ragdoll, {}).size = s::kTorsoSize;
  AddJoint(chest, hipsBody, -s::kChestFromHips);

  engine::GameObject& head = visual.Find(s::kHead)->gameObject();
  AddLimbBody(head, ragdoll, 0.4f);
  AddLimbCollider<engine::SphereCollider>(head, ragdoll, {}).radius = s::kHeadDiameter / 2;
  AddJoint(head, chestBody, {0, -s::kHeadDiameter / 2, 0});

  const auto addLimb = [&](const char* path, engine::Rigidbody& parent, float length) {
    engine::GameObject& bone = visual.Find(path)->gameObject();
    AddLimbBody(bone, ragdoll, 0.3f);
    engine::CapsuleCollider& capsule = AddLimbCollider<engine::CapsuleCollider>(bone, ragdoll, {0, -length / 2, 0});
    capsule.radius = 0.03f;
    capsule.height = length;
    AddJoint(bone, parent, {});
  };
  addLimb(s::kLegL, hipsBody, s::kLegLength);
  addLimb(s::kLegR, hipsBody, s::kLegLength);
  addLimb(s::kArmL, chestBody, s::kArmLength);
  addLimb(s::kArmR, chestBody, s::kArmLength);
  return ragdoll;
}

// A segment's floor tile and, on a canvas of its own, its label beside the row, on alternate
// sides so that the far labels, close together on screen, do not cover each other.
void BuildSegment(engine::GameObject& segment, int index) {
  engine::World& world = segment.world();
  // Segments float at label height; the tile lies on the ground under enemy `index`.
  const glm::vec4 tile = index % 2 == 0 ? Rgb(250, 250, 245) : Rgb(235, 90, 80);
  AddPart(segment, "Tile", Mesh::Box, {{0, 0.005f - kLabelHeight, kPositionAdd}, {2.4f, 0.01f, kPositionAdd}, {}}, tile);

  engine::GameObject& canvasObject = world.CreateGameObject("LabelCanvas", &segment.transform());
  canvasObject.AddComponent<engine::Canvas>();
  engine::GameObject& plate = world.CreateGameObject("Plate", &canvasObject.transform());
  engine::RectTransform& plateRect = plate.AddComponent<engine::RectTransform>();
  plateRect.SetSizeDelta({150, 64});
  engine::Image& plateImage = plate.AddComponent<engine::Image>();
  plateImage.SetSprite(engine::UiSprite::RoundedPanel);
  plateImage.SetColor({0.1f, 0.1f, 0.15f, 0.75f});
  plateImage.SetRaycastTarget(false);
  engine::WorldLabel& follow = plate.AddComponent<engine::WorldLabel>();
  follow.SetProjector(engine::MainCameraProjector());
  follow.Follow(segment, {index % 2 == 0 ? -1.9f : 1.9f, -kLabelHeight, kPositionAdd});

  engine::GameObject& label = world.CreateGameObject("MultiplierText", &plate.transform());
  engine::RectTransform& labelRect = label.AddComponent<engine::RectTransform>();
  labelRect.SetSizeDelta({150, 64});
  engine::Text& text = label.AddComponent<engine::Text>();
  text.SetFontSize(44);
  text.SetAlignment(engine::TextAnchor::MiddleCenter);
  text.SetRaycastTarget(false);
}

}  // namespace

engine::Prefab YardstickEnemyTemplate() {
  return {AssetsConfiguration::instance().YardstickUnit, [](engine::GameObject& root) {
            engine::World& world = root.world();
            // The ragdoll's bodies ride on the bones, so the clips pose them.
            const StickmanRig rig = BuildEnemyModel(root, kLookPower, StickmanBones::Posed);
            engine::ParticleSystem& dieParticle =
                world.CreateGameObject("DieParticle", &root.transform()).AddComponent<engine::ParticleSystem>();
            SetUpDieParticle(dieParticle);
            engine::GameObject& blood = BuildBloodMark(root);
            blood.SetActive(false);

            // What a running soldier touches: the figure's height, a little wider than its body.
            root.SetLayer(Layers::CHARACTER_ENEMY_INT);
            const float height = EnemyBodyHeight(kLookPower);
            engine::CapsuleCollider& trigger = root.AddComponent<engine::CapsuleCollider>();
            trigger.isTrigger = true;
            trigger.radius = 0.35f * height;
            trigger.height = height;
            trigger.center = glm::vec3(0, 0.5f * height, 0);

            YardstickEnemyUnit& enemy = root.AddComponent<YardstickEnemyUnit>();
            enemy.Visual = *rig.visual;
            enemy.Shadow = *rig.shadow;
            enemy.Blood = blood;
            enemy.DieParticle = dieParticle;
            enemy.Ragdoll = BuildRagdoll(root, rig.visual->transform());
          }};
}

engine::GameObject& BuildYardstick(engine::World& world) {
  engine::GameObject& root = world.CreateGameObject("Yardstick");
  // From the end of the last stage's strip (15.5 before the row) to past the end marker.
  engine::GameObject& runway = world.CreateGameObject("Runway", &root.transform());
  runway.transform().SetLocalPosition({0, 0, -11});
  BuildGroundPiece(runway, 11 + kPositionAdd * static_cast<float>(kPowerLevels.size() + 2) + 4.5f);
  engine::GameObject& floor = world.CreateGameObject("Floor", &root.transform());
  floor.SetLayer(Layers::GROUND_INT);
  floor.transform().SetLocalPosition({0, -0.5f, 10});
  floor.AddComponent<engine::BoxCollider>().size = {30, 1, 60};

  YardstickController& yardstick = root.AddComponent<YardstickController>();
  yardstick.UnitTemplate = YardstickEnemyTemplate();
  yardstick.PowerLevels = kPowerLevels;
  yardstick.PositionAdd = kPositionAdd;
  yardstick.ScaleOne = EnemyLook(kLookPower).scale;
  yardstick.ScaleAdd = 0.12f * kFigureMagnification;
  yardstick.UnitsParent = world.CreateGameObject("Units", &root.transform());
  yardstick.End = world.CreateGameObject("End", &root.transform());
  for (int k = 0; k < kSegments; ++k) {
    engine::GameObject& segment = world.CreateGameObject("Segment" + std::to_string(k), &root.transform());
    BuildSegment(segment, k);
    yardstick.Segments.emplace_back(segment);
  }
  yardstick.Setup();
  return root;
}

}  // namespace tt
