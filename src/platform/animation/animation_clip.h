#pragma once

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
};

// Throws std::invalid_argument, naming the clip, for an empty name, a length that is not above
// zero, or keys out of time order.
void ValidateClip(const AnimationClip& clip);

}  // namespace engine
