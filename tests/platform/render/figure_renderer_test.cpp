/*
 * Checks that a figure drawn in one go from its animator's pose matches the same figure built from
 * one object per part. Figure builds either variant from the shared placement table, so both hang
 * the same meshes on the same bones. Tests step the world to advance the animators, then read part
 * matrices directly or draw into batches grouped by mesh. Other tests cover refused part lists, a
 * destroyed animator and allocations while drawing.
 */
#include "platform/render/figure_renderer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "platform/allocation_counter.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton.h"
#include "platform/animation/swing_clip.h"
#include "platform/core/world.h"
#include "platform/math/rotation.h"
#include "platform/render/mesh_renderer.h"

namespace engine {
namespace {

using testing::Swing;

constexpr glm::vec3 kX{1, 0, 0};

// The leg turns from 45 to 5 degrees over two seconds, so a stale pose left over from the other
// clip shows up in the matrices.
std::shared_ptr<const AnimationClip> Stand() {
  return std::make_shared<const AnimationClip>(
      AnimationClip{"Stand", 2, true, {{"Rig/Leg", {{0, AngleAxis(45, kX)}, {2, AngleAxis(5, kX)}}, {}}}});
}

// Returns the same skeleton on each call, so the bones built from it and the animator's pose share
// one definition. A bone names its parent by index: Leg is bone 1 under Rig, bone 0, and -1 marks
// the root.
std::shared_ptr<const Skeleton> Bones() {
  static const auto skeleton = std::make_shared<const Skeleton>(
      std::vector<SkeletonBone>{{"Rig", -1, {0, 1, 0}}, {"Leg", 0, {0.2f, 0, 0}, AngleAxis(10, kX)}});
  return skeleton;
}

// Where each part hangs: on the leg (twice, one of them the caster), the rig, and the figure's
// own object.
struct Placement {
  Mesh mesh;
  int bone;
  glm::vec3 position;
  glm::quat rotation;
  glm::vec3 scale;
};
// Bone numbers index the list in Bones(), and -1 means the model object itself. Uneven scales and
// a turned part make a wrong multiplication order visible. The two boxes are kept apart in the
// list so that the order within one mesh's batch can be tested.
const Placement kPlacements[] = {
    {Mesh::Box, 1, {0, -0.1f, 0.05f}, AngleAxis(20, kX), {0.1f, 0.3f, 0.2f}},
    {Mesh::Capsule, 0, {0.03f, 0.2f, 0}, {1, 0, 0, 0}, {0.2f, 0.1f, 0.2f}},
    {Mesh::Box, 1, {0, -0.3f, 0.1f}, {1, 0, 0, 0}, {0.05f, 0.05f, 0.15f}},
    {Mesh::Cylinder, -1, {0, 0.01f, 0}, {1, 0, 0, 0}, {0.4f, 0.001f, 0.4f}},
};
// Index into kPlacements, not a bone number: it picks the capsule on the rig.
constexpr int kCaster = 1;

// Folds each placement into one matrix and keeps the table's order, so part i here is the same
// part as object i of the other variant. Red comes from the bone number, so the two leg boxes
// share a colour and only their matrices tell them apart.
std::shared_ptr<const FigureParts> Parts() {
  auto parts = std::make_shared<FigureParts>();
  for (const Placement& at : kPlacements) {
    parts->parts.push_back({at.mesh, at.bone, ComposeMatrix(at.position, at.rotation, at.scale), glm::vec4(0.1f * at.bone, 0.5f, 1, 1)});
  }
  parts->shadowCaster = kCaster;
  return parts;
}

// A figure drawn from the pose, either by a figure renderer or by a mesh renderer per part
// attached to its bone.
struct Figure {
  // Offset, turn and the 2.5 scale sit above the bones, so a part matrix is right only if the
  // whole chain of parents is applied. DrawFromPose has to come before the figure renderer is
  // added, because the renderer refuses an animator that poses its bones itself.
  Figure(World& world, bool withRenderer, glm::vec3 at) {
    GameObject& root = world.CreateGameObject("Figure");
    root.transform().SetLocalPosition(at);
    root.transform().SetLocalRotation(AngleAxis(30, {0, 1, 0}));
    GameObject& model = world.CreateGameObject("Visual", &root.transform());
    model.transform().SetLocalScale(glm::vec3(2.5f));
    const std::vector<Transform*> bones = Bones()->Build(model);
    animator = &model.AddComponent<Animator>();
    animator->DrawFromPose(Bones(), bones);
    if (withRenderer) {
      figure = &model.AddComponent<FigureRenderer>(*animator, Parts());
    } else {
      for (const Placement& placement : kPlacements) {
        Transform& holder = placement.bone < 0 ? model.transform() : *bones[placement.bone];
        GameObject& part = world.CreateGameObject("Part", &holder);
        part.transform().SetLocalPosition(placement.position);
        part.transform().SetLocalRotation(placement.rotation);
        part.transform().SetLocalScale(placement.scale);
        MeshRenderer& renderer = part.AddComponent<MeshRenderer>(placement.mesh);
        // Parts on a bone are attached so they follow the pose. A part with bone -1 hangs on the
        // model object and needs only its parent transform.
        if (placement.bone >= 0) animator->Attach(renderer, holder);
        parts.push_back(&renderer);
      }
    }
    // The matrix test steps through Swing without calling Play, so it relies on the clip added
    // first being the one that runs.
    animator->AddClip(Swing());
    animator->AddClip(Stand());
  }

  // These pointers refer to components living in the world and own nothing, so a Figure must not
  // be used after its world is gone.
  Animator* animator;
  FigureRenderer* figure = nullptr;
  std::vector<MeshRenderer*> parts;
};

// Stricter than comparing with ==, which would accept 0 and -0 as equal.
bool SameBits(const glm::mat4& a, const glm::mat4& b) { return std::memcmp(&a, &b, sizeof(glm::mat4)) == 0; }

// The drawn frame stays the same to the pixel when a figure's part objects give way to a figure
// renderer: each part gets the very matrix its object would have been drawn with.
TEST(FigureRendererTest, EachPartIsDrawnWithTheBitsOfAPartObjectOnItsBone) {
  struct Case {
    const char* name;
    int framesInSwing;
    int framesInStand;  // after switching, 0 for none
  };
  const Case cases[] = {{"before any frame", 0, 0}, {"mid swing", 23, 0}, {"past the loop", 77, 0}, {"switched to stand", 23, 31}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    // Both figures stand at the same place in one world, so each step advances their animators by
    // the same time.
    Figure objects(world, false, {1, 0, 2});
    Figure drawn(world, true, {1, 0, 2});
    for (int frame = 0; frame < c.framesInSwing; ++frame) world.Step(1.0f / 60);
    if (c.framesInStand > 0) {
      for (Figure* figure : {&objects, &drawn}) figure->animator->Play("Stand");
      for (int frame = 0; frame < c.framesInStand; ++frame) world.Step(1.0f / 60);
    }
    for (std::size_t i = 0; i < objects.parts.size(); ++i) {
      EXPECT_TRUE(SameBits(drawn.figure->PartMatrix(static_cast<int>(i)), objects.parts[i]->modelMatrix())) << i;
    }
  }
}

// One entry gives every part, in the list's order, each in its colour; the caster's shadow falls
// only while the figure casts it.
TEST(FigureRendererTest, DrawGivesThePartsInOrderAndTheCastersShadowWhileCasting) {
  World world;
  Figure drawn(world, true, {1, 0, 2});
  world.Step(1.0f / 60);
  FrameBatches batches;
  MeshBatchWriter out(batches, 0.35f, 4);
  drawn.figure->Draw(out);
  EXPECT_TRUE(batches.shadows.empty()) << "no shadow until it is switched on";
  ASSERT_EQ(batches.meshes[static_cast<int>(Mesh::Box)].size(), 2u);
  // Each entry is the part number, its mesh and its position within that mesh's batch. Parts 0 and
  // 2 are both boxes, so they land at 0 and 1 of the box batch although a capsule lies between
  // them in the list.
  for (const auto& [part, mesh, index] : {std::tuple{0, Mesh::Box, 0}, {2, Mesh::Box, 1}, {1, Mesh::Capsule, 0}, {3, Mesh::Cylinder, 0}}) {
    SCOPED_TRACE(part);
    const MeshInstance& instance = batches.meshes[static_cast<int>(mesh)].at(index);
    EXPECT_TRUE(SameBits(instance.model, drawn.figure->PartMatrix(part)));
    EXPECT_EQ(instance.color, Parts()->parts[part].color);
  }

  batches.Clear();
  drawn.figure->castsShadow = true;
  drawn.figure->Draw(out);
  ASSERT_EQ(batches.shadows.size(), 1u);
  const glm::mat4 caster = drawn.figure->PartMatrix(kCaster);
  // The shadow lies on the ground plane, so its two coordinates are the x and z of the caster's
  // translation column.
  EXPECT_EQ(batches.shadows[0].placement.x, caster[3].x);
  EXPECT_EQ(batches.shadows[0].placement.y, caster[3].z);
}

TEST(FigureRendererTest, PartsThatDoNotFitTheFigureAreRefused) {
  World world;
  Figure drawn(world, true, {0, 0, 0});
  struct Case {
    const char* name;
    int bone;
    int caster;
  };
  // The skeleton has two bones, so 2 is the first index too high. The list holds a single part, so
  // caster 1 is one past its end, while that row's bone 0 is valid.
  const Case cases[] = {{"a bone past the skeleton", 2, -1}, {"a bone below -1", -2, -1}, {"a caster past the parts", 0, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto parts = std::make_shared<FigureParts>();
    parts->parts.push_back({Mesh::Box, c.bone, glm::mat4(1), glm::vec4(1)});
    parts->shadowCaster = c.caster;
    EXPECT_THROW(drawn.animator->gameObject().AddComponent<FigureRenderer>(*drawn.animator, parts), std::invalid_argument);
  }
  EXPECT_THROW(drawn.animator->gameObject().AddComponent<FigureRenderer>(*drawn.animator, nullptr), std::invalid_argument);
  Animator& posing = world.CreateGameObject("Posing").AddComponent<Animator>();
  EXPECT_THROW(posing.gameObject().AddComponent<FigureRenderer>(posing, Parts()), std::invalid_argument)
      << "an animator posing its bones has no shared pose to draw from";
}

TEST(FigureRendererTest, AFigureWhoseAnimatorWentDrawsNothing) {
  World world;
  Figure drawn(world, true, {0, 0, 0});
  // Only the animator component goes; the object and its figure renderer live on and must notice
  // the loss. Drawing then quietly gives nothing, while asking for a matrix throws.
  world.DestroyImmediate(*drawn.animator);
  FrameBatches batches;
  MeshBatchWriter out(batches, 0.35f, 4);
  // Switched on so that the empty shadow list below comes from the missing animator and not from
  // the flag.
  drawn.figure->castsShadow = true;
  drawn.figure->Draw(out);
  for (const auto& instances : batches.meshes) EXPECT_TRUE(instances.empty());
  EXPECT_TRUE(batches.shadows.empty());
  EXPECT_THROW(drawn.figure->PartMatrix(0), std::logic_error);
}

// Drawing an army of figures, frame after frame and clip after clip, allocates nothing once the
// batches have grown.
TEST(FigureRendererTest, DrawingFramesAllocatesNothing) {
  World world;
  std::vector<Figure> figures;
  figures.reserve(100);
  for (int i = 0; i < 100; ++i) figures.emplace_back(world, true, glm::vec3(i, 0, 0));
  for (Figure& figure : figures) figure.figure->castsShadow = true;
  FrameBatches batches;
  MeshBatchWriter out(batches, 0.35f, 4);
  // One step and one draw of all figures grow the batches to full size before counting starts. The
  // part count does not change afterwards, so later frames fit in the same storage.
  world.Step(1.0f / 60);
  for (const Figure& figure : figures) figure.figure->Draw(out);
  const long before = testing::AllocationCount();
  for (int frame = 0; frame < 60; ++frame) {
    // Even figures stay in Swing, while odd ones play it on each third frame and Stand on the
    // others, so the counted frames include clip switches in both directions.
    for (std::size_t i = 0; i < figures.size(); ++i) figures[i].animator->Play(i % 2 == 0 || frame % 3 == 0 ? "Swing" : "Stand");
    world.Step(1.0f / 60);
    batches.Clear();
    for (const Figure& figure : figures) figure.figure->Draw(out);
  }
  EXPECT_EQ(testing::AllocationCount() - before, 0);
  // Holds the last frame alone, since the batches are cleared before each draw: 100 figures with
  // two boxes and one caster each.
  EXPECT_EQ(batches.meshes[static_cast<int>(Mesh::Box)].size(), 200u);
  EXPECT_EQ(batches.shadows.size(), 100u);
}

}  // namespace
}  // namespace engine
