#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/animation/animation_clip.h"

namespace engine {

class GameObject;
class Transform;

// One bone at rest, relative to its parent bone (or to the animator's object for parent -1).
// Bones are unscaled: what hangs on them keeps its own proportions.
struct SkeletonBone {
  std::string name;
  int parent = -1;
  glm::vec3 position{0};
  glm::quat rotation{1, 0, 0, 0};
};

// The bones of a rig that many figures share, at rest, and the poses clips give them: for each
// bone, its matrix in the space of the animator's object. A pose is worked out once per clip
// and clip time and kept like the clip's own sampled poses, so an army playing in step pays for
// it once a frame, whatever its size.
class Skeleton {
 public:
  // Parents come before their children. Throws std::invalid_argument for an empty or repeated
  // name or a parent that is not an earlier bone.
  explicit Skeleton(std::vector<SkeletonBone> bones);

  int boneCount() const { return static_cast<int>(bones_.size()); }
  // Below the animator's object, names joined by '/', as clips' tracks name bones.
  const std::string& path(int bone) const { return paths_[bone]; }
  // -1 for a path of no bone.
  int BoneIndex(std::string_view path) const;

  // Creates the bone objects at rest below `root`; gives them in the skeleton's order.
  std::vector<Transform*> Build(GameObject& root) const;
  // Creates objects for only the bones `anchored`, directly below `root`, each where the rest
  // pose puts its bone and named as the bone is; gives every bone in the skeleton's order, null
  // for one not made. For a figure drawn from the shared poses: a bone nothing hangs on needs no
  // object, and an army saves one per bone per soldier. Throws std::invalid_argument for an
  // index of no bone.
  std::vector<Transform*> BuildAnchors(GameObject& root, std::initializer_list<int> anchored) const;

  // Each bone's matrix in the animator object's space at rest.
  const std::vector<glm::mat4>& rest() const { return rest_; }
  // The same for the pose `clip` gives at clip time `time`: a bone with a track takes the
  // track's values, one without keeps its rest values. Valid until the next call.
  const std::vector<glm::mat4>& PoseAt(const AnimationClip& clip, float time) const;
  // Makes room for the clip's kept poses, so that no later PoseAt of it allocates. The
  // skeleton keeps the clip alive from then on, and checks it only the first time: edit no
  // clip once it is given here. Throws std::invalid_argument for an invalid clip (see
  // ValidateClip).
  void Reserve(std::shared_ptr<const AnimationClip> clip) const;

 private:
  struct KeptPose {
    bool sampled = false;
    float time = 0;
    std::vector<glm::mat4> bones;
  };
  struct ClipPoses {
    std::shared_ptr<const AnimationClip> clip;
    std::vector<int> boneOfTrack;  // -1 for a track of no bone of this skeleton
    std::array<KeptPose, AnimationClip::kKeptPoses> kept;
    int nextKept = 0;  // the kept pose to give up next, oldest first
    std::vector<glm::vec3> positions;  // each bone's local values while a pose is worked out
    std::vector<glm::quat> rotations;
  };

  ClipPoses& PosesOf(const AnimationClip& clip) const;
  void Compose(const AnimationClip& clip, ClipPoses& poses, float time, std::vector<glm::mat4>& out) const;

  std::vector<SkeletonBone> bones_;
  std::vector<std::string> paths_;
  std::vector<glm::mat4> rest_;
  std::vector<glm::vec3> restPositions_;  // rest_ taken apart, for an anchor's own values
  std::vector<glm::quat> restRotations_;
  mutable std::vector<ClipPoses> clips_;
};

}  // namespace engine
