#include "content/looks/stickman_builder.h"

#include <array>

#include "content/looks/ground_layers.h"
#include "content/looks/mesh_part.h"
#include "content/looks/shadow_switch.h"
#include "content/looks/stickman_clips.h"
#include "content/looks/stickman_rig.h"
#include "platform/core/world.h"
#include "platform/math/rotation.h"

namespace tt {
namespace {

using engine::Mesh;

// The skeleton's order.
enum Bone { kRigBone, kLegLBone, kLegRBone, kChestBone, kHeadBone, kArmLBone, kArmRBone, kHandBone };

engine::Skeleton MakeSkeleton() {
  const glm::vec3 shoulder = stickman::kShoulderFromChest;
  return engine::Skeleton({
      {"Rig", -1, stickman::kHips},
      {"LegL", kRigBone, {-stickman::kHipSpread, 0, 0}},
      {"LegR", kRigBone, {stickman::kHipSpread, 0, 0}},
      {"Chest", kRigBone, stickman::kChestFromHips},
      {"Head", kChestBone, stickman::kHeadFromChest},
      {"ArmL", kChestBone, {-shoulder.x, shoulder.y, shoulder.z}},
      {"ArmR", kChestBone, shoulder},
      {"Hand", kArmRBone, {0, -stickman::kArmLength, 0}},
  });
}

// The meshes hanging right below bones, each to move with its bone.
class BoneParts {
 public:
  engine::MeshRenderer& Add(engine::Transform& bone, const char* name, Mesh mesh, const PartPlacement& placement,
                            glm::vec4 color) {
    engine::MeshRenderer& part = AddPart(bone.gameObject(), name, mesh, placement, color);
    parts_.at(count_++) = {&part, &bone};
    return part;
  }
  void AttachTo(engine::Animator& animator) const {
    for (int i = 0; i < count_; ++i) animator.Attach(*parts_[i].part, *parts_[i].bone);
  }

 private:
  struct Hung {
    engine::MeshRenderer* part;
    const engine::Transform* bone;
  };
  // The six of the body and every extra a look may have: two pads, a belt, two banners of two.
  std::array<Hung, 13> parts_{};
  int count_ = 0;
};

// A limb hanging from its joint, as long as `length`.
void AddLimb(BoneParts& parts, engine::Transform& joint, float length, float thickness, glm::vec4 color) {
  parts.Add(joint, "Mesh", Mesh::Box, {{0, -length / 2, 0}, {thickness, length, thickness * 1.1f}, {}}, color);
}

glm::vec3 TorsoScale(Mesh mesh) {
  // A capsule is 2 tall at scale 1; a box 1.
  const glm::vec3 size = stickman::kTorsoSize;
  return mesh == Mesh::Capsule ? glm::vec3(size.x, size.y / 2, size.z) : size;
}

// Over the shoulders, on the chest so they stay put while the arms swing.
void AddShoulderPads(BoneParts& parts, engine::Transform& chest, glm::vec4 color) {
  const glm::vec3 shoulder = stickman::kShoulderFromChest;
  for (const float side : {-1.0f, 1.0f}) {
    parts.Add(chest, "ShoulderPad", Mesh::Sphere,
            {{side * shoulder.x, shoulder.y + 0.008f, 0}, {0.075f, 0.042f, 0.08f}, {}}, color);
  }
}

// Poles rising from behind the back past the head, each with its cloth turned outwards; off the
// middle of the back, where a shirt shows its mark to the camera behind the army.
void AddBanners(BoneParts& parts, engine::Transform& chest, int count, glm::vec4 cloth) {
  constexpr float kBehind = -0.085f;
  constexpr float kPoleTop = 0.33f;
  constexpr float kPoleBottom = -0.05f;
  const float sides[] = {-1.0f, 1.0f};
  for (int i = 0; i < count; ++i) {
    const float side = count == 1 ? -1.0f : sides[i];
    const glm::vec3 foot(side * 0.045f, kPoleBottom, kBehind);
    const float length = kPoleTop - kPoleBottom;
    parts.Add(chest, "BannerPole", Mesh::Cylinder, {foot + glm::vec3(0, length / 2, 0), {0.014f, length / 2, 0.014f}},
              Rgb(235, 235, 240));
    parts.Add(chest, "BannerCloth", Mesh::Box, {{foot.x + side * 0.055f, kPoleTop - 0.045f, kBehind}, {0.1f, 0.075f, 0.008f}, {}},
              cloth);
  }
}

// A thin disc lying on the ground whatever the figure's scale, wider than the figure's shadow.
void AddGlow(engine::GameObject& visual, float scale, glm::vec4 color) {
  constexpr float kHalfThickness = 0.0004f;
  AddPart(visual, "Glow", Mesh::Cylinder,
          {{0, (ground::kGlowTop - kHalfThickness) / scale, 0}, {0.36f, kHalfThickness / scale, 0.36f}, {}}, color);
}

}  // namespace

const std::shared_ptr<const engine::Skeleton>& StickmanSkeleton() {
  static const auto skeleton = std::make_shared<const engine::Skeleton>(MakeSkeleton());
  return skeleton;
}

StickmanRig BuildStickman(engine::GameObject& root, const StickmanLook& look, StickmanBones posing) {
  engine::World& world = root.world();
  engine::GameObject& visual = world.CreateGameObject("Visual", &root.transform());
  visual.transform().SetLocalScale(glm::vec3(look.scale));
  const std::shared_ptr<const engine::Skeleton>& skeleton = StickmanSkeleton();
  const std::vector<engine::Transform*> bones = skeleton->Build(visual);
  BoneParts parts;

  const float leg = 0.05f * look.limbThickness;
  AddLimb(parts, *bones[kLegLBone], stickman::kLegLength, leg, look.body);
  AddLimb(parts, *bones[kLegRBone], stickman::kLegLength, leg, look.body);

  engine::Transform& chest = *bones[kChestBone];
  engine::MeshRenderer& torso = parts.Add(chest, "Torso", look.torso, {{}, TorsoScale(look.torso), {}}, look.body);
  engine::Transform& head = *bones[kHeadBone];
  parts.Add(head, "Mesh", Mesh::Sphere, {{}, glm::vec3(stickman::kHeadDiameter), {}}, look.head);

  const float arm = 0.04f * look.limbThickness;
  engine::Transform& armL = *bones[kArmLBone];
  if (look.shield) {
    // Strapped to the forearm, turned half towards the camera behind the army.
    parts.Add(armL, "Shield", Mesh::Cylinder, {{-0.025f, -0.1f, 0}, {0.16f, 0.012f, 0.16f}, engine::Euler(0, 45, 90)}, *look.shield);
  } else {
    AddLimb(parts, armL, stickman::kArmLength, arm, look.body);
  }
  AddLimb(parts, *bones[kArmRBone], stickman::kArmLength, arm, look.body);
  engine::Transform& hand = *bones[kHandBone];
  if (look.shoulderPads) AddShoulderPads(parts, chest, *look.shoulderPads);
  if (look.belt) {
    parts.Add(chest, "Belt", Mesh::Box, {{0, -stickman::kTorsoSize.y / 2 - 0.005f, 0}, {0.13f, 0.03f, 0.095f}, {}}, *look.belt);
  }
  AddBanners(parts, chest, look.banners, look.bannerCloth);
  if (look.glow) AddGlow(visual, look.scale, *look.glow);

  engine::GameObject& shadow = world.CreateGameObject("Shadow", &root.transform());
  shadow.AddComponent<ShadowSwitch>(torso);

  engine::Animator& animator = visual.AddComponent<engine::Animator>();
  if (posing == StickmanBones::Drawn) {
    animator.DrawFromPose(skeleton, bones);
    parts.AttachTo(animator);
  }
  animator.AddClip(StickmanIdleClip());
  animator.AddClip(StickmanRunClip());
  return {&visual, &head, &chest, &hand, &animator, &shadow};
}

}  // namespace tt
