#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/animation/animation_clip.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace engine {

// Plays named looping clips on the bones below its object, one state at a time. Each state is a
// clip, named as the clip is. The first clip added becomes the current state, so an animator
// with a single clip is a plain clip player; `speed` then is its playback speed.
//
// Bones are looked up by path when a clip is added (and again on Rebind), never per frame;
// tracks whose bone is missing are skipped, so one clip can serve rigs that lack some bones.
// The pose is written in LateUpdate, after this frame's Play calls, advanced by scaled game
// time times `speed`; it comes from the clip's kept poses, so animators of one clip at one
// clip time sample it once between them.
class Animator final : public Component {
 public:
  float speed = 1;

  // Throws std::invalid_argument for an invalid clip (see ValidateClip) or a name already added.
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
  // Looks the bones up again, after the hierarchy below the animator changed.
  void Rebind();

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

  std::vector<Binding> bindings_;
  std::vector<State> states_;
  int current_ = -1;
  float time_ = 0;
};

}  // namespace engine
