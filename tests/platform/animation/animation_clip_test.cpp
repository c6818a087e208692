/*
 * Checks how a BoneTrack is sampled between and outside its keys, how an AnimationClip maps
 * running seconds to clip time, and that ValidateClip refuses malformed clips with a telling
 * message. It also compares the poses that a clip keeps and reuses against direct sampling of its
 * tracks, which serves as the reference.
 */
#include "platform/animation/animation_clip.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/glm_assertions.h"
#include "platform/math/rotation.h"

namespace engine {
namespace {

using testing::Near;
using testing::SameRotation;

// Rotation goes from 0 to 90 degrees about x and height from 0 to 2. The keys start at 0.5 s
// rather than 0, which leaves a stretch before the first key to test.
BoneTrack TwoKeyTrack() {
  return {"Leg", {{0.5f, AngleAxis(0, {1, 0, 0})}, {1.5f, AngleAxis(90, {1, 0, 0})}},
          {{0.5f, {0, 0, 0}}, {1.5f, {0, 2, 0}}}};
}

TEST(BoneTrackTest, KeysAreInterpolatedBetweenAndHeldOutside) {
  struct Case {
    float time;
    float degrees;
    float height;
  };
  const Case cases[] = {
      {0.0f, 0, 0},   // before the first key
      {0.5f, 0, 0},   // on it
      {1.0f, 45, 1},  // halfway: slerp and lerp
      {1.25f, 67.5f, 1.5f},
      {1.5f, 90, 2},  // on the last key
      {9.0f, 90, 2},  // past it
  };
  // At 1.25 s, for instance, the track is three quarters of the way from 0.5 to 1.5, giving 67.5
  // degrees and a height of 1.5.
  const BoneTrack track = TwoKeyTrack();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    EXPECT_TRUE(SameRotation(track.RotationAt(c.time), AngleAxis(c.degrees, {1, 0, 0})));
    EXPECT_TRUE(Near(track.PositionAt(c.time), {0, c.height, 0}, 1e-5f));
  }
}

TEST(BoneTrackTest, ASingleKeyHoldsEverywhere) {
  const BoneTrack track{"Head", {{0.3f, AngleAxis(30, {0, 1, 0})}}, {}};
  for (const float time : {0.0f, 0.3f, 5.0f}) EXPECT_TRUE(SameRotation(track.RotationAt(time), AngleAxis(30, {0, 1, 0})));
}

TEST(AnimationClipTest, ClipTimeWrapsALoopAndHoldsTheEndOtherwise) {
  struct Case {
    bool loop;
    float seconds;
    float expected;
  };
  // A loop of 2 s takes -0.5 to 1.5 and its exact end, 2.0, back to 0. Without looping, time is
  // clamped to the range 0 to 2, so 7 gives 2 and -1 gives 0.
  const Case cases[] = {
      {true, 0.5f, 0.5f}, {true, 2.5f, 0.5f}, {true, 2.0f, 0.0f}, {true, -0.5f, 1.5f}, {true, 4.5f, 0.5f}, {true, 6.0f, 0.0f},
      {false, 0.5f, 0.5f}, {false, 7.0f, 2.0f}, {false, -1.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.loop) + " " + ::testing::PrintToString(c.seconds));
    const AnimationClip clip{"Run", 2.0f, c.loop, {}};
    EXPECT_FLOAT_EQ(clip.ClipTime(c.seconds), c.expected);
  }
}

// Whatever was asked before (nothing but room made, the same time, a new one, one whose kept pose
// was given up for newer ones), a pose holds each track's own numbers at its time.
TEST(AnimationClipTest, APoseHoldsTheVeryNumbersOfEachTrack) {
  const AnimationClip clip{"Walk", 2, true,
                           {TwoKeyTrack(),
                            {"Head", {{0, AngleAxis(5, {0, 1, 0})}}, {}},
                            {"Hips", {}, {{0, {0, 1, 0}}, {2, {0, 3, 0}}}}}};
  clip.ReservePoses();
  std::vector<float> times = {0.0f, 0.7f, 0.7f, 1.1f, -0.0f, 0.0f, 0.7f};
  // One more distinct time than the clip keeps poses for, so older poses have to make way before
  // the times below are asked for again.
  for (int i = 0; i <= AnimationClip::kKeptPoses; ++i) times.push_back(0.05f + 0.1f * static_cast<float>(i));
  times.insert(times.end(), {0.7f, 1.1f, 0.05f, 0.15f});
  for (const float time : times) {
    SCOPED_TRACE(time);
    const ClipPose& pose = clip.PoseAt(time);
    ASSERT_EQ(pose.rotations.size(), clip.tracks.size());
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
      const BoneTrack& track = clip.tracks[i];
      // A track without rotation keys has no rotation to compare; the same goes for positions
      // below.
      if (!track.rotations.empty()) {
        // Equality is exact on purpose: a kept pose for a merely similar time would show up here.
        EXPECT_EQ(pose.rotations[i], track.RotationAt(time)) << track.bonePath;
      }
      if (!track.positions.empty()) {
        EXPECT_EQ(pose.positions[i], track.PositionAt(time)) << track.bonePath;
      }
    }
  }
}

TEST(AnimationClipTest, BrokenClipsAreRefusedNamingTheProblem) {
  BoneTrack unordered = TwoKeyTrack();
  // Only the position keys are swapped, putting 1.5 s before 0.5 s; the rotations stay in order,
  // so checking them alone would not be enough.
  std::swap(unordered.positions[0], unordered.positions[1]);
  struct Case {
    AnimationClip clip;
    const char* message;
  };
  const Case cases[] = {
      {{"", 1, true, {}}, "needs a name"},
      {{"Run", 0, true, {}}, "Run: length must be above 0"},
      {{"Run", -1, true, {}}, "Run: length must be above 0"},
      {{"Run", 1, true, {TwoKeyTrack(), unordered}}, "Run: keys of Leg are out of time order"},
  };
  for (const Case& c : cases) {
    try {
      ValidateClip(c.clip);
      ADD_FAILURE() << "accepted: " << c.message;
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos) << error.what();
    }
  }
  // The last key at 1.5 s lies beyond the clip's length of 1 s, and that is accepted.
  EXPECT_NO_THROW(ValidateClip({"Run", 1, true, {TwoKeyTrack()}}));
}

}  // namespace
}  // namespace engine
