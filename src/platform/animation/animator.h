#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/animation/animation_clip.h"
#include "platform/animation/skeleton.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace engine {

class MeshRenderer;
class Time;

// Plays named looping clips on the bones below its object, one state at a time. Each state is a
// clip, named as the clip is. The first clip added becomes the current state, so an animator
// with a single clip is a plain clip player; `speed` then is its playback speed.
//
// Bones are looked up by path when a clip is added (and again on Rebind), never per frame;
// tracks whose bone is missing are skipped, so one clip can serve rigs that lack some bones.
// The pose is written in LateUpdate, after this frame's Play calls, advanced by scaled game
// time times `speed`; it comes from the clip's kept poses, so animators of one clip at one
// clip time sample it once between them.
//
// A figure whose bones nobody reads may instead be drawn from its skeleton's shared poses
// (DrawFromPose): its bones then stay at rest, a frame only advances the clip time, and what is
// drawn of its attached parts is posed when it is drawn. One whose bones carry bodies, or are
// read for where they are, keeps posing them.
class Animator final : public Component {
 public:
  float speed = 1;

  // Throws std::invalid_argument for an invalid clip (see ValidateClip) or a name already added.
  // Drawing from a pose, the clip is checked by the skeleton, once for all its figures.
  void AddClip(std::shared_ptr<const AnimationClip> clip);
  // Switching to another state puts the bones back in their rest pose and starts the new clip
  // from its beginning; playing the state already playing keeps it running. Throws
  // std::invalid_argument for a state that was never added.
  void Play(std::string_view state);
  // The same, by an index StateIndex gave, for a caller that plays every frame: no name compared.
  // Throws std::invalid_argument for an index of no state.
  void Play(int state);
  // A state's index, fixed once the clip is added; -1 for a state that was never added.
  int StateIndex(std::string_view state) const { return FindState(state); }
  // The name of the state playing; empty before any clip was added.
  const std::string& currentState() const;
  // Seconds into the current clip: wrapped for a looping clip, held at its end for one that is not.
  float stateTime() const { return time_; }
  bool HasState(std::string_view state) const { return FindState(state) >= 0; }
  // Looks the bones up again, after the hierarchy below the animator changed. Bone objects given
  // to DrawFromPose were never looked up, and are kept.
  void Rebind();

  // Stops posing the bones, for good: they go back to rest, and the pose is taken from
  // `skeleton`, whose rest values the bone objects must hold. Throws std::invalid_argument for
  // no skeleton or one whose bones are not all below the animator's object.
  void DrawFromPose(std::shared_ptr<const Skeleton> skeleton);
  // As above, with the bone objects Skeleton::Build or BuildAnchors made, in the skeleton's
  // order, so that none is looked up by its path: a pooled army's copies are built by the
  // thousand. A null bone has no object, as nothing hangs on it. Also throws when their count is
  // not the skeleton's or one is not below the animator's object.
  void DrawFromPose(std::shared_ptr<const Skeleton> skeleton, const std::vector<Transform*>& bones);
  bool drawsFromPose() const { return skeleton_ != nullptr; }
  // Draws `part`, a mesh hanging below `bone`, where the pose puts that bone; the part keeps its
  // own place below the bone. Throws std::invalid_argument unless the animator draws from a
  // pose and `bone` is one of its skeleton's bone objects.
  void Attach(MeshRenderer& part, const Transform& bone);
  // Where the current pose puts a bone of the skeleton, in the animator object's space; at rest
  // until the first frame or switch of state, as posed bones would be. Only while drawing
  // from a pose.
  const glm::mat4& PosedBone(int bone) const { return Pose()[bone]; }
  // The same for every bone, in the skeleton's order; valid until the next pose is worked out.
  const std::vector<glm::mat4>& Pose() const;

  void Awake() override;
  void LateUpdate() override;

 private:
  struct Binding {
    std::string path;
    PartRef<GameObject> bone;
    glm::quat restRotation{1, 0, 0, 0};
    glm::vec3 restPosition{0};
  };
  struct BoundTrack {
    int binding;
    const BoneTrack* track;
  };
  struct State {
    std::shared_ptr<const AnimationClip> clip;
    std::vector<BoundTrack> tracks;
  };

  int FindState(std::string_view name) const;
  int BindingFor(const std::string& path);
  void Resolve(Binding& binding);
  void RestoreRestPose();
  void Apply(const State& state) const;
  void ResolveSkeleton();
  void TakeBones(const std::vector<Transform*>& bones);
  // Null bones: looked up by path.
  void UsePose(std::shared_ptr<const Skeleton> skeleton, const std::vector<Transform*>* bones);

  std::vector<Binding> bindings_;
  std::shared_ptr<const Skeleton> skeleton_;
  std::vector<PartRef<GameObject>> skeletonBones_;  // the skeleton's bone objects, in its order
  bool bonesGiven_ = false;                          // rather than looked up by their paths
  std::vector<State> states_;
  int current_ = -1;
  // What a frame touches, kept here so that it costs an army no lookups: the current state's
  // clip and the world's clock.
  const AnimationClip* playing_ = nullptr;
  const Time* clock_ = nullptr;
  float time_ = 0;
  bool posed_ = false;  // a pose was applied since the clips were added
};

}  // namespace engine
