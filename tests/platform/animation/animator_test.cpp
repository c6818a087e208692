/*
 * Plays small clips on a Model, Rig, Leg and Arm hierarchy and reads the bones' local transforms
 * after stepping the world. Expected angles follow from Swing turning the leg 90 degrees per
 * second, so elapsed clip time can be read straight off the leg. The tests cover default state,
 * switching, speed and time scale, looping, binding of bones and refusals. Two further tests use
 * many animators on shared clips, one to compare poses exactly and one to count allocations.
 */
#include "platform/animation/animator.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "platform/allocation_counter.h"
#include "platform/core/world.h"
#include "platform/glm_assertions.h"
#include "platform/math/rotation.h"

namespace engine {
namespace {

using testing::Near;
using testing::SameRotation;

constexpr glm::vec3 kX{1, 0, 0};
// Neither the identity nor an end of Swing, so a leg put back to rest cannot be confused with an
// untouched one or with the clip's first pose.
const glm::quat kLegRest = AngleAxis(10, kX);

// "Swing" turns the leg from 0 to 90 degrees over its 1 s and bobs the rig; "Stand" only
// raises the arm.
std::shared_ptr<const AnimationClip> Swing() {
  return std::make_shared<const AnimationClip>(AnimationClip{
      "Swing", 1, true,
      {{"Rig/Leg", {{0, AngleAxis(0, kX)}, {1, AngleAxis(90, kX)}}, {}},
       {"Rig", {}, {{0, {0, 1, 0}}, {1, {0, 2, 0}}}}}});
}
std::shared_ptr<const AnimationClip> Stand() {
  return std::make_shared<const AnimationClip>(
      AnimationClip{"Stand", 2, true, {{"Rig/Arm", {{0, AngleAxis(45, kX)}}, {}}}});
}

class AnimatorTest : public ::testing::Test {
 protected:
  // The names and nesting must match the clips' bone paths, such as "Rig/Leg" counted from the
  // model. The rest pose is set here, before a test adds a clip.
  AnimatorTest() {
    rig = &world.CreateGameObject("Rig", &model.transform()).transform();
    leg = &world.CreateGameObject("Leg", rig).transform();
    arm = &world.CreateGameObject("Arm", rig).transform();
    leg->SetLocalRotation(kLegRest);
    rig->SetLocalPosition({0, 1, 0});
  }

  void Run(float seconds) {
    // Adding a half rounds to the nearest frame; plain truncation could lose one when the product
    // falls just short of a whole number.
    const int frames = static_cast<int>(seconds * 60 + 0.5f);
    for (int i = 0; i < frames; ++i) world.Step(1.0f / 60);
  }

  glm::quat LegAt(float degrees) const { return AngleAxis(degrees, kX); }

  // Members are initialised in order of declaration: the model needs the world and the animator
  // needs the model, and all three exist before the constructor body adds the bones.
  World world;
  GameObject& model = world.CreateGameObject("Model");
  Transform* rig = nullptr;
  Transform* leg = nullptr;
  Transform* arm = nullptr;
  Animator& animator = model.AddComponent<Animator>();
};

TEST_F(AnimatorTest, TheFirstClipAddedPlaysAsTheDefaultState) {
  EXPECT_EQ(animator.currentState(), "");
  animator.AddClip(Swing());
  animator.AddClip(Stand());
  EXPECT_EQ(animator.currentState(), "Swing");

  Run(0.25f);
  // 15 frames make 0.25 s, a quarter of the swing: 22.5 degrees, and a rig height of 1.25 on the
  // way from 1 to 2.
  EXPECT_TRUE(SameRotation(leg->localRotation(), LegAt(22.5f), 1e-4f));
  EXPECT_TRUE(Near(rig->localPosition(), {0, 1.25f, 0}, 1e-3f));
  EXPECT_TRUE(SameRotation(arm->localRotation(), glm::quat(1, 0, 0, 0))) << "not animated by this clip";
}

TEST_F(AnimatorTest, PlayingTheStateAlreadyPlayingEveryFrameKeepsItRunning) {
  // Stand goes in first, so that Swing plays because it was asked for and not as the default.
  animator.AddClip(Stand());
  animator.AddClip(Swing());
  animator.Play("Swing");
  for (int frame = 0; frame < 30; ++frame) {
    animator.Play("Swing");
    world.Step(1.0f / 60);
  }
  // Had each Play started the clip over, the time would be a single frame instead of 30.
  EXPECT_NEAR(animator.stateTime(), 0.5f, 1e-4f);
  EXPECT_TRUE(SameRotation(leg->localRotation(), LegAt(45), 1e-4f));
}

TEST_F(AnimatorTest, SwitchingStateRestoresTheRestPoseAndStartsTheNewClipFromItsBeginning) {
  animator.AddClip(Swing());
  animator.AddClip(Stand());
  Run(0.25f);

  // No frame is stepped before the checks below, so Play itself must restore the rest pose and
  // apply the new clip's first pose.
  animator.Play("Stand");
  EXPECT_EQ(animator.currentState(), "Stand");
  EXPECT_FLOAT_EQ(animator.stateTime(), 0);
  EXPECT_TRUE(SameRotation(leg->localRotation(), kLegRest)) << "the leg is not in the new clip";
  EXPECT_TRUE(Near(rig->localPosition(), {0, 1, 0}, 1e-6f));
  EXPECT_TRUE(SameRotation(arm->localRotation(), AngleAxis(45, kX))) << "posed at once, before the next frame";

  Run(0.5f);
  animator.Play("Swing");
  EXPECT_TRUE(SameRotation(arm->localRotation(), glm::quat(1, 0, 0, 0)));
  Run(0.1f);
  // 0.1 s from the beginning gives 9 degrees; resuming at the earlier 0.25 s would give 31.5.
  EXPECT_TRUE(SameRotation(leg->localRotation(), LegAt(9), 1e-4f)) << "restarted at 0, not resumed";
}

TEST_F(AnimatorTest, ClipsAdvanceInScaledGameTimeTimesTheSpeed) {
  struct Case {
    float speed;
    float timeScale;
    float degreesAfterAFifth;
  };
  // Each angle is 90 times 0.2 s times speed times time scale, so speed 2 gives 0.4 s and 36
  // degrees.
  const Case cases[] = {{1, 1, 18}, {2, 1, 36}, {0.5f, 1, 9}, {1, 0.5f, 9}, {1, 0, 0}, {6, 1, 18}};  // 6: 1.2 s wraps to 0.2
  animator.AddClip(Swing());
  animator.AddClip(Stand());
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.speed) + " x " + ::testing::PrintToString(c.timeScale));
    // Asking for Swing while it plays would leave it running, so a detour through Stand is needed
    // to start it over.
    animator.Play("Stand");
    animator.Play("Swing");  // from its beginning
    animator.speed = c.speed;
    world.time().SetTimeScale(c.timeScale);
    Run(0.2f);
    EXPECT_TRUE(SameRotation(leg->localRotation(), LegAt(c.degreesAfterAFifth), 1e-4f));
  }
}

TEST_F(AnimatorTest, AClipThatDoesNotLoopHoldsItsLastPose) {
  animator.AddClip(std::make_shared<const AnimationClip>(
      AnimationClip{"Once", 0.5f, false, {{"Rig/Leg", {{0, LegAt(0)}, {0.5f, LegAt(60)}}, {}}}}));
  Run(2);
  // After 2 s the state time still reads 0.5, the clip's length, rather than counting on.
  EXPECT_FLOAT_EQ(animator.stateTime(), 0.5f);
  EXPECT_TRUE(SameRotation(leg->localRotation(), LegAt(60), 1e-4f));
}

TEST_F(AnimatorTest, PlayingByIndexIsPlayingByName) {
  animator.AddClip(Swing());
  animator.AddClip(Stand());
  const int stand = animator.StateIndex("Stand");
  EXPECT_EQ(animator.StateIndex("Fly"), -1);
  Run(0.25f);

  animator.Play(stand);
  EXPECT_EQ(animator.currentState(), "Stand");
  EXPECT_TRUE(SameRotation(leg->localRotation(), kLegRest)) << "back to rest, as by name";
  EXPECT_TRUE(SameRotation(arm->localRotation(), AngleAxis(45, kX)));
  Run(0.5f);
  animator.Play(stand);
  EXPECT_NEAR(animator.stateTime(), 0.5f, 1e-4f) << "the state playing keeps running";
  // With two clips added, 2 is the first index past the end, and -1 is what StateIndex returns for
  // an unknown name, so an unchecked lookup is refused here.
  for (const int bad : {-1, 2}) EXPECT_THROW(animator.Play(bad), std::invalid_argument) << bad;
  EXPECT_EQ(animator.currentState(), "Stand");
}

// Animators of one clip share its sampled poses: each must still show its own time, whether its
// neighbours play in step with it or not, and a switch of clip must show at once.
TEST(AnimatorSharedPoseTest, EachFigureShowsItsOwnClipTime) {
  struct Case {
    const char* name;
    std::vector<int> startFrames;  // when each figure starts its clip again
  };
  // Each entry is the frame at which that figure starts over, so equal numbers play in step and
  // different ones stay apart by that many frames.
  const Case cases[] = {
      {"all in step", {0, 0, 0, 0}},
      {"two phases", {0, 7, 0, 7}},
      {"more phases than poses kept", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
  };
  // The same two clip objects serve all figures in all cases, which is what makes them share
  // poses.
  const auto swing = Swing();
  const auto stand = Stand();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World world;
    std::vector<Animator*> animators;
    std::vector<Transform*> legs;
    for (std::size_t i = 0; i < c.startFrames.size(); ++i) {
      GameObject& model = world.CreateGameObject("Model");
      Transform& rig = world.CreateGameObject("Rig", &model.transform()).transform();
      legs.push_back(&world.CreateGameObject("Leg", &rig).transform());
      world.CreateGameObject("Arm", &rig);
      Animator& animator = model.AddComponent<Animator>();
      animator.AddClip(swing);
      animator.AddClip(stand);
      animators.push_back(&animator);
    }
    for (int frame = 0; frame < 20; ++frame) {
      for (std::size_t i = 0; i < animators.size(); ++i) {
        if (c.startFrames[i] != frame) continue;
        // Going through Stand forces a real restart, since playing the current state again changes
        // nothing.
        animators[i]->Play("Stand");
        animators[i]->Play("Swing");
      }
      world.Step(1.0f / 60);
      for (std::size_t i = 0; i < animators.size(); ++i) {
        // The reference is sampled directly from the track at the figure's own time and compared
        // exactly, so a neighbour's pose from even one frame away fails.
        EXPECT_EQ(legs[i]->localRotation(), swing->tracks[0].RotationAt(animators[i]->stateTime())) << i;
      }
    }
    animators[0]->Play("Stand");
    // These legs were never turned, so their rest pose is the identity, not the fixture's 10
    // degrees.
    EXPECT_EQ(legs[0]->localRotation(), glm::quat(1, 0, 0, 0)) << "back to rest at once";
  }
}

TEST_F(AnimatorTest, UnknownStatesDuplicatesAndEmptyClipsAreRefused) {
  animator.AddClip(Swing());
  EXPECT_THROW(animator.Play("Fly"), std::invalid_argument);
  EXPECT_THROW(animator.AddClip(Swing()), std::invalid_argument);
  EXPECT_THROW(animator.AddClip(nullptr), std::invalid_argument);
  EXPECT_THROW(animator.AddClip(std::make_shared<const AnimationClip>(AnimationClip{"Bad", 0, true, {}})),
               std::invalid_argument);
  // The refused calls must leave the animator as it was, still playing its first clip and without
  // the bad one.
  EXPECT_EQ(animator.currentState(), "Swing");
  EXPECT_TRUE(animator.HasState("Swing"));
  EXPECT_FALSE(animator.HasState("Bad"));
}

TEST_F(AnimatorTest, AMissingBoneIsSkippedUntilRebindFindsIt) {
  animator.AddClip(std::make_shared<const AnimationClip>(
      AnimationClip{"Wag", 1, true, {{"Rig/Tail", {{0, LegAt(0)}, {1, LegAt(90)}}, {}},
                                     {"Rig/Leg", {{0, LegAt(0)}, {1, LegAt(90)}}, {}}}}));
  Run(0.5f);
  EXPECT_TRUE(SameRotation(leg->localRotation(), LegAt(45), 1e-4f)) << "the other bones still play";

  Transform& tail = world.CreateGameObject("Tail", rig).transform();
  // The clip is now at 0.6 s, yet the new tail stays still because its path was looked up before
  // it existed.
  Run(0.1f);
  EXPECT_TRUE(SameRotation(tail.localRotation(), glm::quat(1, 0, 0, 0))) << "looked up only on binding";
  animator.Rebind();
  Run(0.1f);
  // 0.5 + 0.1 + 0.1 s is 0.7 s, or 63 degrees: Rebind finds the tail without starting the clip
  // over.
  EXPECT_TRUE(SameRotation(tail.localRotation(), LegAt(63), 1e-4f));

  // The leg found again keeps its authored rest pose, not the pose it was animated to.
  animator.AddClip(Stand());
  animator.Play("Stand");
  EXPECT_TRUE(SameRotation(leg->localRotation(), kLegRest));
}

TEST_F(AnimatorTest, ADestroyedBoneIsSkipped) {
  animator.AddClip(Swing());
  // The bone vanishes after the clip was added. The rig's track must still play, reaching a height
  // of 1.2 after 0.2 s.
  world.DestroyImmediate(leg->gameObject());
  Run(0.2f);
  EXPECT_TRUE(Near(rig->localPosition(), {0, 1.2f, 0}, 1e-3f));
}

TEST(AnimatorFrameTest, FramesOfManyAnimatorsAllocateNothing) {
  World world;
  std::vector<Animator*> animators;
  const auto swing = Swing();
  const auto stand = Stand();
  for (int i = 0; i < 200; ++i) {
    GameObject& model = world.CreateGameObject("Model");
    Transform& rig = world.CreateGameObject("Rig", &model.transform()).transform();
    world.CreateGameObject("Leg", &rig);
    world.CreateGameObject("Arm", &rig);
    Animator& animator = model.AddComponent<Animator>();
    animator.AddClip(swing);
    animator.AddClip(stand);
    animators.push_back(&animator);
  }
  // One frame runs before counting starts, so that storage set up on first use is not charged to
  // the measured frames.
  world.Step(1.0f / 60);

  const long before = testing::AllocationCount();
  for (int frame = 0; frame < 60; ++frame) {
    // Half ask again for the state they play, half switch every frame.
    for (size_t i = 0; i < animators.size(); ++i) {
      // Even animators ask for Swing each time. Odd ones get Swing on even frames and Stand on odd
      // ones, so from frame 1 on they switch every frame.
      animators[i]->Play(i % 2 == 0 || frame % 2 == 0 ? "Swing" : "Stand");
    }
    world.Step(1.0f / 60);
  }
  EXPECT_EQ(testing::AllocationCount() - before, 0);
}

}  // namespace
}  // namespace engine
