#pragma once

#include <array>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

struct RotationKey {
  float time;  // seconds from the clip's start
  glm::quat value;
};

struct PositionKey {
  float time;  // seconds from the clip's start
  glm::vec3 value;
};

// The local pose of one bone over a clip. Keys are in time order; between two keys the value
// is interpolated (slerp for rotations, linear for positions), before the first and after the
// last it is held. An empty list leaves that part of the pose alone.
struct BoneTrack {
  std::string bonePath;  // below the animator's object, names joined by '/'
  std::vector<RotationKey> rotations;
  std::vector<PositionKey> positions;

  glm::quat RotationAt(float time) const;
  glm::vec3 PositionAt(float time) const;
};

// A clip's whole pose at one clip time: entry i is track i's value, unused where that track
// leaves its part of the pose alone.
struct ClipPose {
  bool sampled = false;
  float time = 0;
  std::vector<glm::quat> rotations;
  std::vector<glm::vec3> positions;
};

// A named clip of bone poses. A looping clip wraps its time into [0, length), so for a seamless
// loop give the keys at `length` the values of the keys at 0; a clip that does not loop holds
// its last pose.
struct AnimationClip {
  std::string name;
  float length = 1;  // seconds
  bool loop = true;
  std::vector<BoneTrack> tracks;

  // Where `seconds` of playing land in the clip.
  float ClipTime(float seconds) const;
  // The pose at a clip time, the very numbers RotationAt and PositionAt give; valid until the
  // next call. The last few poses asked for are kept, so an army playing this clip in step
  // samples it once a frame. Kept poses do not see later edits: change no track after the
  // first call.
  const ClipPose& PoseAt(float time) const;
  // Makes room for every kept pose at once, so that no later PoseAt allocates.
  void ReservePoses() const;

  static constexpr int kKeptPoses = 8;
  mutable std::array<ClipPose, kKeptPoses> keptPoses{};
  mutable int nextKept = 0;  // the kept pose to give up next, oldest first
};

// Throws std::invalid_argument, naming the clip, for an empty name, a length that is not above
// zero, or keys out of time order.
void ValidateClip(const AnimationClip& clip);

}  // namespace engine
