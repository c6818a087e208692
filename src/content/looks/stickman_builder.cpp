#include "content/looks/stickman_builder.h"

#include <cstddef>
#include <utility>
#include <vector>

#include "content/looks/ground_layers.h"
#include "content/looks/mesh_part.h"
#include "content/looks/shadow_switch.h"
#include "content/looks/stickman_clips.h"
#include "content/looks/stickman_rig.h"
#include "platform/core/world.h"
#include "platform/math/rotation.h"
#include "platform/render/figure_renderer.h"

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

// On the Visual itself rather than on a bone.
constexpr int kOnVisual = -1;

// One mesh of a look, and where it hangs; named as its object is on a figure posing its bones.
struct LookPart {
  int bone;
  const char* name;
  Mesh mesh;
  PartPlacement placement;
  glm::vec4 color;
};

// A look's meshes in the order their objects wake on a figure posing its bones, which is the order
// each mesh's batch gets them: a bone's own after the bones below it, which hang before them.
struct LookParts {
  std::vector<LookPart> parts;
  int torso = -1;  // casts the blob shadow
};

// A limb hanging from its joint, as long as `length`.
void AddLimb(LookParts& out, int joint, float length, float thickness, glm::vec4 color) {
  out.parts.push_back({joint, "Mesh", Mesh::Box, {{0, -length / 2, 0}, {thickness, length, thickness * 1.1f}, {}}, color});
}

glm::vec3 TorsoScale(Mesh mesh) {
  // A capsule is 2 tall at scale 1; a box 1.
  const glm::vec3 size = stickman::kTorsoSize;
  return mesh == Mesh::Capsule ? glm::vec3(size.x, size.y / 2, size.z) : size;
}

// Over the shoulders, on the chest so they stay put while the arms swing.
void AddShoulderPads(LookParts& out, glm::vec4 color) {
  const glm::vec3 shoulder = stickman::kShoulderFromChest;
  for (const float side : {-1.0f, 1.0f}) {
    out.parts.push_back(
        {kChestBone, "ShoulderPad", Mesh::Sphere, {{side * shoulder.x, shoulder.y + 0.008f, 0}, {0.075f, 0.042f, 0.08f}, {}}, color});
  }
}

// Poles rising from behind the back past the head, each with its cloth turned outwards; off the
// middle of the back, where a shirt shows its mark to the camera behind the army.
void AddBanners(LookParts& out, int count, glm::vec4 cloth) {
  constexpr float kBehind = -0.085f;
  constexpr float kPoleTop = 0.33f;
  constexpr float kPoleBottom = -0.05f;
  const float sides[] = {-1.0f, 1.0f};
  for (int i = 0; i < count; ++i) {
    const float side = count == 1 ? -1.0f : sides[i];
    const glm::vec3 foot(side * 0.045f, kPoleBottom, kBehind);
    const float length = kPoleTop - kPoleBottom;
    out.parts.push_back({kChestBone, "BannerPole", Mesh::Cylinder,
                         {foot + glm::vec3(0, length / 2, 0), {0.014f, length / 2, 0.014f}}, Rgb(235, 235, 240)});
    out.parts.push_back({kChestBone, "BannerCloth", Mesh::Box,
                         {{foot.x + side * 0.055f, kPoleTop - 0.045f, kBehind}, {0.1f, 0.075f, 0.008f}, {}}, cloth});
  }
}

// A thin disc lying on the ground whatever the figure's scale, wider than the figure's shadow.
void AddGlow(LookParts& out, float scale, glm::vec4 color) {
  constexpr float kHalfThickness = 0.0004f;
  out.parts.push_back({kOnVisual, "Glow", Mesh::Cylinder,
                       {{0, (ground::kGlowTop - kHalfThickness) / scale, 0}, {0.36f, kHalfThickness / scale, 0.36f}, {}}, color});
}

LookParts PartsOf(const StickmanLook& look) {
  LookParts out;
  const float leg = 0.05f * look.limbThickness;
  AddLimb(out, kLegLBone, stickman::kLegLength, leg, look.body);
  AddLimb(out, kLegRBone, stickman::kLegLength, leg, look.body);
  out.parts.push_back({kHeadBone, "Mesh", Mesh::Sphere, {{}, glm::vec3(stickman::kHeadDiameter), {}}, look.head});
  const float arm = 0.04f * look.limbThickness;
  if (look.shield) {
    // Strapped to the forearm, turned half towards the camera behind the army.
    out.parts.push_back(
        {kArmLBone, "Shield", Mesh::Cylinder, {{-0.025f, -0.1f, 0}, {0.16f, 0.012f, 0.16f}, engine::Euler(0, 45, 90)}, *look.shield});
  } else {
    AddLimb(out, kArmLBone, stickman::kArmLength, arm, look.body);
  }
  AddLimb(out, kArmRBone, stickman::kArmLength, arm, look.body);
  out.torso = static_cast<int>(out.parts.size());
  out.parts.push_back({kChestBone, "Torso", look.torso, {{}, TorsoScale(look.torso), {}}, look.body});
  if (look.shoulderPads) AddShoulderPads(out, *look.shoulderPads);
  if (look.belt) {
    out.parts.push_back(
        {kChestBone, "Belt", Mesh::Box, {{0, -stickman::kTorsoSize.y / 2 - 0.005f, 0}, {0.13f, 0.03f, 0.095f}, {}}, *look.belt});
  }
  AddBanners(out, look.banners, look.bannerCloth);
  if (look.glow) AddGlow(out, look.scale, *look.glow);
  return out;
}

std::shared_ptr<const engine::FigureParts> MakeFigureParts(const StickmanLook& look) {
  const LookParts pieces = PartsOf(look);
  auto figure = std::make_shared<engine::FigureParts>();
  for (const LookPart& part : pieces.parts) {
    const PartPlacement& at = part.placement;
    figure->parts.push_back({part.mesh, part.bone, engine::ComposeMatrix(at.position, at.rotation, at.scale), part.color});
  }
  figure->shadowCaster = pieces.torso;
  return figure;
}

// Every figure of one look draws from one list. Looks in use are few (the soldiers' levels, the
// powers of a level's enemies); past kKeptLooks the one made longest ago is let go, and lives on
// in the figures still drawing from it. Main thread only, as every build is.
std::shared_ptr<const engine::FigureParts> SharedFigureParts(const StickmanLook& look) {
  constexpr std::size_t kKeptLooks = 32;
  static std::vector<std::pair<StickmanLook, std::shared_ptr<const engine::FigureParts>>> kept;
  for (const auto& [known, parts] : kept) {
    if (known == look) return parts;
  }
  if (kept.size() == kKeptLooks) kept.erase(kept.begin());
  kept.emplace_back(look, MakeFigureParts(look));
  return kept.back().second;
}

// Objects of their own for a figure posing its bones; gives the torso.
engine::MeshRenderer& AddPartObjects(engine::GameObject& visual, const std::vector<engine::Transform*>& bones, const StickmanLook& look) {
  const LookParts pieces = PartsOf(look);
  engine::MeshRenderer* torso = nullptr;
  for (std::size_t i = 0; i < pieces.parts.size(); ++i) {
    const LookPart& part = pieces.parts[i];
    engine::GameObject& holder = part.bone == kOnVisual ? visual : bones[part.bone]->gameObject();
    engine::MeshRenderer& added = AddPart(holder, part.name, part.mesh, part.placement, part.color);
    if (static_cast<int>(i) == pieces.torso) torso = &added;
  }
  return *torso;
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
  // A drawn figure's bones stay at rest: only those the shop's skins are worn on are objects.
  const std::vector<engine::Transform*> bones = posing == StickmanBones::Drawn
                                                    ? skeleton->BuildAnchors(visual, {kChestBone, kHeadBone, kHandBone})
                                                    : skeleton->Build(visual);

  engine::Animator& animator = visual.AddComponent<engine::Animator>();
  engine::MeshSource* caster = nullptr;
  if (posing == StickmanBones::Drawn) {
    animator.DrawFromPose(skeleton, bones);
    caster = &visual.AddComponent<engine::FigureRenderer>(animator, SharedFigureParts(look));
  } else {
    caster = &AddPartObjects(visual, bones, look);
  }
  engine::GameObject& shadow = world.CreateGameObject("Shadow", &root.transform());
  shadow.AddComponent<ShadowSwitch>(*caster);
  animator.AddClip(StickmanIdleClip());
  animator.AddClip(StickmanRunClip());
  return {&visual, bones[kHeadBone], bones[kChestBone], bones[kHandBone], &animator, &shadow};
}

}  // namespace tt
