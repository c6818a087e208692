#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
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

// "Stand" raises the arm.
std::shared_ptr<const AnimationClip> Stand() {
  return std::make_shared<const AnimationClip>(
      AnimationClip{"Stand", 2, true, {{"Rig/Arm", {{0, AngleAxis(45, kX)}, {2, AngleAxis(5, kX)}}, {}}}});
}

// The leg rests turned, so a pose that forgot rest values would show.
std::shared_ptr<const Skeleton> Rig() {
  return std::make_shared<const Skeleton>(std::vector<SkeletonBone>{
      {"Rig", -1, {0, 1, 0}}, {"Leg", 0, {0.2f, 0, 0}, AngleAxis(10, kX)}, {"Arm", 0, {-0.2f, 0.5f, 0}},
      {"Hand", 2, {0, -0.4f, 0}}});
}

// How a figure's bones are posed and found.
enum class Posing { Bones, LookedUp, Given, Anchored };

// A figure of those bones with a part on each and an item worn below the hand: posing its bones,
// or drawn from the shared pose (looking its bones up, handed the bones it was built with, or
// handed only the leg and the hand, the bones that carry something, made as anchors).
struct Figure {
  Figure(World& world, Posing kind, glm::vec3 at) {
    GameObject& root = world.CreateGameObject("Figure");
    root.transform().SetLocalPosition(at);
    root.transform().SetLocalRotation(AngleAxis(30, {0, 1, 0}));
    model = &world.CreateGameObject("Visual", &root.transform());
    model->transform().SetLocalScale(glm::vec3(2.5f));
    bones = kind == Posing::Anchored ? Rig()->BuildAnchors(*model, {1, 3}) : Rig()->Build(*model);
    for (Transform* bone : bones) {
      if (!bone) {
        parts.push_back(nullptr);
        continue;
      }
      GameObject& part = world.CreateGameObject("Mesh", bone);
      part.transform().SetLocalPosition({0, -0.1f, 0.05f});
      part.transform().SetLocalScale({0.1f, 0.3f, 0.2f});
      parts.push_back(&part.AddComponent<MeshRenderer>());
    }
    GameObject& item = world.CreateGameObject("Item", bones[3]);
    item.transform().SetLocalRotation(AngleAxis(60, kX));
    GameObject& blade = world.CreateGameObject("Blade", &item.transform());
    blade.transform().SetLocalPosition({0, 0.2f, 0});
    parts.push_back(&blade.AddComponent<MeshRenderer>());
    animator = &model->AddComponent<Animator>();
    if (kind != Posing::Bones) {
      if (kind == Posing::LookedUp) {
        animator->DrawFromPose(Rig());
      } else {
        animator->DrawFromPose(Rig(), bones);
      }
      for (std::size_t i = 0; i < bones.size(); ++i)
        if (parts[i]) animator->Attach(*parts[i], *bones[i]);
      animator->Attach(*parts.back(), *bones[3]);
    }
    animator->AddClip(Swing());
    animator->AddClip(Stand());
    leg = bones[1];
  }

  GameObject* model;
  Animator* animator;
  Transform* leg;
  std::vector<Transform*> bones;     // null where an anchored figure has no object
  std::vector<MeshRenderer*> parts;  // one per bone, null where it has none, then the blade
};

bool SameMatrix(const glm::mat4& a, const glm::mat4& b) {
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r)
      if (std::abs(a[c][r] - b[c][r]) > 1e-5f) return false;
  return true;
}

// Whatever the clip, its time and a switch between clips, a part of a figure drawn from the
// shared pose is drawn where a figure posing its bones has it, worn items too; the drawn
// figure's bones stay at rest.
TEST(DrawnPoseTest, PartsAreDrawnWhereAPosingFigureHasThem) {
  struct Case {
    const char* name;
    int framesInSwing;
    int framesInStand;  // after switching, 0 for none
    float speed;
  };
  const Case cases[] = {
      {"before any frame", 0, 0, 1},
      {"mid swing", 23, 0, 1},
      {"past the loop", 77, 0, 1.5f},
      {"switched to stand", 23, 31, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    Figure posing(world, Posing::Bones, {1, 0, 2});
    Figure drawn(world, Posing::LookedUp, {1, 0, 2});
    Figure given(world, Posing::Given, {1, 0, 2});
    Figure anchored(world, Posing::Anchored, {1, 0, 2});
    const Figure* drawnOnes[] = {&drawn, &given, &anchored};
    for (Figure* figure : {&posing, &drawn, &given, &anchored}) figure->animator->speed = c.speed;
    for (int frame = 0; frame < c.framesInSwing; ++frame) world.Step(1.0f / 60);
    if (c.framesInStand > 0) {
      for (Figure* figure : {&posing, &drawn, &given, &anchored}) figure->animator->Play("Stand");
      for (int frame = 0; frame < c.framesInStand; ++frame) world.Step(1.0f / 60);
    }
    ASSERT_EQ(posing.animator->stateTime(), drawn.animator->stateTime());
    for (const Figure* figure : drawnOnes) {
      for (std::size_t i = 0; i < posing.parts.size(); ++i) {
        if (!figure->parts[i]) continue;  // a bone the anchored figure made no object for
        EXPECT_TRUE(SameMatrix(figure->parts[i]->modelMatrix(), posing.parts[i]->modelMatrix())) << i;
      }
    }
    EXPECT_EQ(drawn.leg->localRotation(), AngleAxis(10, kX)) << "the bones are not posed";
  }
}

// Only the bones something hangs on are objects, each directly below the figure's Visual and
// where the rest pose puts its bone; a Rebind keeps them, as they were handed over, not found.
TEST(DrawnPoseTest, AnchorsStandWhereTheirBonesRestAndOutliveARebind) {
  World world;
  Figure posing(world, Posing::Bones, {1, 0, 2});
  Figure anchored(world, Posing::Anchored, {1, 0, 2});
  EXPECT_EQ(anchored.model->transform().childCount(), 2);
  for (const int bone : {0, 2}) EXPECT_EQ(anchored.bones[bone], nullptr) << bone;
  for (const int bone : {1, 3}) {
    SCOPED_TRACE(bone);
    ASSERT_NE(anchored.bones[bone], nullptr);
    EXPECT_EQ(anchored.bones[bone]->parent(), &anchored.model->transform());
    EXPECT_EQ(anchored.bones[bone]->gameObject().name(), posing.bones[bone]->gameObject().name());
    EXPECT_TRUE(SameMatrix(anchored.bones[bone]->localToWorldMatrix(), posing.bones[bone]->localToWorldMatrix()));
  }
  anchored.animator->Rebind();
  for (int frame = 0; frame < 23; ++frame) world.Step(1.0f / 60);
  EXPECT_TRUE(SameMatrix(anchored.parts.back()->modelMatrix(), posing.parts.back()->modelMatrix())) << "the worn blade";
  EXPECT_THROW(Rig()->BuildAnchors(*anchored.model, {4}), std::invalid_argument) << "no such bone";
}

TEST(DrawnPoseTest, APartTakenOffItsBoneIsDrawnWhereItsTransformIs) {
  World world;
  Figure drawn(world, Posing::LookedUp, {0, 0, 0});
  world.Step(0.3f);
  MeshRenderer& blade = *drawn.parts.back();
  GameObject& rack = world.CreateGameObject("Rack");
  blade.transform().SetParent(&rack.transform());
  EXPECT_TRUE(SameMatrix(blade.modelMatrix(), blade.transform().localToWorldMatrix()));
}

TEST(DrawnPoseTest, WrongSkeletonsAndAttachmentsAreRefused) {
  World world;
  Figure posing(world, Posing::Bones, {0, 0, 0});
  Figure drawn(world, Posing::LookedUp, {0, 0, 0});
  const Transform& hand = *drawn.parts[3]->transform().parent();
  EXPECT_THROW(posing.animator->Attach(*posing.parts[0], *posing.parts[0]->transform().parent()), std::invalid_argument)
      << "a figure posing its bones draws parts where they are";
  EXPECT_THROW(drawn.animator->Attach(*drawn.parts[0], hand), std::invalid_argument) << "not below that bone";
  EXPECT_THROW(drawn.animator->Attach(*drawn.parts[0], drawn.parts[0]->transform()), std::invalid_argument)
      << "no bone";
  EXPECT_THROW(drawn.animator->DrawFromPose(nullptr), std::invalid_argument);
  GameObject& bare = world.CreateGameObject("Bare");
  EXPECT_THROW(bare.AddComponent<Animator>().DrawFromPose(Rig()), std::invalid_argument) << "its bones are missing";
  std::vector<Transform*> bones = Rig()->Build(*posing.model);
  Animator& handed = world.CreateGameObject("Handed").AddComponent<Animator>();
  EXPECT_THROW(handed.DrawFromPose(Rig(), bones), std::invalid_argument) << "bones below another object";
  bones = Rig()->Build(handed.gameObject());
  bones.pop_back();
  EXPECT_THROW(handed.DrawFromPose(Rig(), bones), std::invalid_argument) << "one bone short";
  EXPECT_FALSE(handed.drawsFromPose()) << "a refused skeleton is not taken";
  EXPECT_THROW(Skeleton({{"Rig", 0}}), std::invalid_argument) << "its own parent";
  EXPECT_THROW(Skeleton({{"Rig", -1}, {"Rig", -1}}), std::invalid_argument) << "named twice";
  EXPECT_THROW(Skeleton({{"", -1}}), std::invalid_argument);
}

// Figures drawn from one skeleton have their clips checked by it, once for all of them: an invalid
// clip is refused by each figure it is offered to, not only by the first.
TEST(DrawnPoseTest, EveryFigureOfASharedSkeletonRefusesAnInvalidClip) {
  struct Case {
    const char* name;
    AnimationClip clip;
  };
  const Case cases[] = {
      {"no length", {"Bad", 0, true, {}}},
      {"keys out of order", {"Bad", 1, true, {{"Rig/Leg", {{1, AngleAxis(0, kX)}, {0, AngleAxis(9, kX)}}, {}}}}},
      {"no name", {"", 1, true, {}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    const std::shared_ptr<const Skeleton> skeleton = Rig();
    const auto bad = std::make_shared<const AnimationClip>(c.clip);
    for (const char* figure : {"First", "Second"}) {
      GameObject& model = world.CreateGameObject(figure);
      Animator& animator = model.AddComponent<Animator>();
      animator.DrawFromPose(skeleton, skeleton->Build(model));
      animator.AddClip(Swing());
      EXPECT_THROW(animator.AddClip(bad), std::invalid_argument) << figure;
      EXPECT_THROW(animator.AddClip(Swing()), std::invalid_argument) << figure << ": a second state of one name";
      EXPECT_FALSE(animator.HasState("Bad")) << figure;
      EXPECT_EQ(animator.currentState(), "Swing") << figure;
    }
  }
}

// Headless, a frame of figures drawn from a pose only advances their clip times; drawing them
// works the pose out once per clip time and allocates nothing either.
TEST(DrawnPoseTest, FramesAndDrawingAllocateNothing) {
  World world;
  std::vector<Figure> figures;
  figures.reserve(100);
  for (int i = 0; i < 100; ++i) figures.emplace_back(world, Posing::LookedUp, glm::vec3(i, 0, 0));
  world.Step(1.0f / 60);
  const long before = testing::AllocationCount();
  float sum = 0;
  for (int frame = 0; frame < 60; ++frame) {
    for (std::size_t i = 0; i < figures.size(); ++i) figures[i].animator->Play(i % 2 == 0 || frame % 3 == 0 ? "Swing" : "Stand");
    world.Step(1.0f / 60);
    for (const Figure& figure : figures)
      for (const MeshRenderer* part : figure.parts) sum += part->modelMatrix()[3].y;
  }
  EXPECT_EQ(testing::AllocationCount() - before, 0);
  EXPECT_GT(sum, 0);
}

}  // namespace
}  // namespace engine
