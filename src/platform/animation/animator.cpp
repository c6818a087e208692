/*
 * Advances one current clip and delivers its pose in one of two ways. Without a skeleton, each
 * state's tracks are bound to bone objects, and LateUpdate writes the sampled values into their
 * transforms. With a skeleton, the bindings are dropped, LateUpdate only moves the time, and Pose
 * asks the skeleton for the matrices when someone needs them. Both ways share the current state,
 * its time and the flag telling whether the rest pose still holds.
 */
#include "platform/animation/animator.h"

#include <stdexcept>
#include <utility>

#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/render/mesh_renderer.h"

namespace engine {
namespace {

// currentState returns a reference, so the empty name needs an object that outlives the call.
const std::string kNoState;

}  // namespace

void Animator::AddClip(std::shared_ptr<const AnimationClip> clip) {
  if (!clip) throw std::invalid_argument("Animator " + name() + ": no clip given");
  // A skeleton checks a clip once for all its figures; a clip with an empty name is never a
  // state, so the check for a second state of one name may come first.
  if (!skeleton_) ValidateClip(*clip);
  if (FindState(clip->name) >= 0) {
    throw std::invalid_argument("Animator " + name() + " already has a state named " + clip->name);
  }
  // The state takes its own share of the clip, which keeps the track pointers stored below valid
  // and lets the argument be moved away afterwards.
  State state{clip, {}};
  if (skeleton_) {
    skeleton_->Reserve(std::move(clip));
  } else {
    clip->ReservePoses();
    for (const BoneTrack& track : clip->tracks) state.tracks.push_back({BindingFor(track.bonePath), &track});
  }
  // Idle and run, as most figures have.
  if (states_.empty()) states_.reserve(2);
  states_.push_back(std::move(state));
  // The first clip becomes current without being applied: posed_ stays false, so the figure is at
  // rest until LateUpdate or a switch of state.
  if (current_ < 0) {
    current_ = 0;
    time_ = 0;
    playing_ = states_[0].clip.get();
  }
}

void Animator::Play(std::string_view state) {
  const int index = FindState(state);
  if (index < 0) throw std::invalid_argument("Animator " + name() + " has no state named " + std::string(state));
  Play(index);
}

void Animator::Play(int state) {
  if (state < 0 || state >= static_cast<int>(states_.size())) {
    throw std::invalid_argument("Animator " + name() + " has no state " + std::to_string(state));
  }
  if (state == current_) return;
  current_ = state;
  playing_ = states_[current_].clip.get();
  time_ = 0;
  posed_ = true;
  if (skeleton_) return;
  // The new clip may lack tracks for bones the old one moved; without this step those would stay
  // frozen in the old clip's last pose.
  RestoreRestPose();
  Apply(states_[current_]);
}

const std::string& Animator::currentState() const {
  return current_ < 0 ? kNoState : states_[current_].clip->name;
}

void Animator::Rebind() {
  // Once a skeleton is in use this list is empty, and only the skeleton's bones are looked up
  // again.
  for (Binding& binding : bindings_) Resolve(binding);
  if (skeleton_ && !bonesGiven_) ResolveSkeleton();
}

void Animator::DrawFromPose(std::shared_ptr<const Skeleton> skeleton) { UsePose(std::move(skeleton), nullptr); }

void Animator::DrawFromPose(std::shared_ptr<const Skeleton> skeleton, const std::vector<Transform*>& bones) {
  UsePose(std::move(skeleton), &bones);
}

void Animator::UsePose(std::shared_ptr<const Skeleton> skeleton, const std::vector<Transform*>* bones) {
  if (!skeleton) throw std::invalid_argument("Animator " + name() + ": no skeleton given");
  // Both ways of filling the bones read skeleton_, so the new one must be in place before them; if
  // they throw, the previous one is put back.
  std::shared_ptr<const Skeleton> previous = std::exchange(skeleton_, std::move(skeleton));
  try {
    if (bones) {
      TakeBones(*bones);
    } else {
      ResolveSkeleton();
    }
  } catch (...) {
    skeleton_ = std::move(previous);
    throw;
  }
  bonesGiven_ = bones != nullptr;
  // Must come before bindings_ is cleared, as the rest values are stored there. The tracks are
  // cleared with it because they hold indices into that list.
  RestoreRestPose();
  for (State& state : states_) {
    skeleton_->Reserve(state.clip);
    state.tracks.clear();
  }
  bindings_.clear();
}

void Animator::ResolveSkeleton() {
  skeletonBones_.clear();
  for (int i = 0; i < skeleton_->boneCount(); ++i) {
    Transform* bone = transform().Find(skeleton_->path(i));
    if (!bone) throw std::invalid_argument("Animator " + name() + " has no bone " + skeleton_->path(i));
    skeletonBones_.emplace_back(bone->gameObject());
  }
}

void Animator::TakeBones(const std::vector<Transform*>& bones) {
  if (static_cast<int>(bones.size()) != skeleton_->boneCount()) {
    throw std::invalid_argument("Animator " + name() + ": " + std::to_string(bones.size()) + " bones given for a skeleton of " +
                                std::to_string(skeleton_->boneCount()));
  }
  skeletonBones_.clear();
  skeletonBones_.reserve(bones.size());
  for (const Transform* bone : bones) {
    if (!bone) {
      // An empty entry keeps the later bones at their skeleton index.
      skeletonBones_.emplace_back();
      continue;
    }
    if (bone == &transform() || !bone->IsChildOf(transform()))
      throw std::invalid_argument("Animator " + name() + ": a bone given is not below it");
    skeletonBones_.emplace_back(bone->gameObject());
  }
}

void Animator::Attach(MeshRenderer& part, const Transform& bone) {
  if (!skeleton_) throw std::invalid_argument("Animator " + name() + " poses its bones: attach no part to them");
  if (!part.transform().IsChildOf(bone)) {
    throw std::invalid_argument("Animator " + name() + ": " + part.gameObject().name() + " does not hang below " +
                                bone.gameObject().name());
  }
  // By id: the bone is alive, so its lasting id is one of these exactly when it is one of them.
  const ObjectId boneId = bone.gameObject().LastingId();
  for (std::size_t i = 0; i < skeletonBones_.size(); ++i) {
    if (!skeletonBones_[i] || skeletonBones_[i].Id() != boneId) continue;
    // The index i is the bone's place in the skeleton's order, the same one PosedBone takes.
    part.attachment = {*this, static_cast<int>(i), &bone};
    return;
  }
  throw std::invalid_argument("Animator " + name() + ": " + bone.gameObject().name() + " is none of its bones");
}

const std::vector<glm::mat4>& Animator::Pose() const {
  // posed_ is set only once a clip is playing, so playing_ is not null past this line.
  if (!posed_) return skeleton_->rest();
  return skeleton_->PoseAt(*playing_, time_);
}

// LateUpdate reads this pointer without a check, so Awake has to run before the first frame that
// plays a clip.
void Animator::Awake() { clock_ = &world().time(); }

void Animator::LateUpdate() {
  if (!playing_) return;
  // The wrapped time is stored back, so it does not grow while a clip loops. At speed 4, a looping
  // clip of length 1 at 0.9 with a step of 0.05 reaches 1.1 and goes on from 0.1.
  time_ = playing_->ClipTime(time_ + clock_->deltaTime() * speed);
  posed_ = true;
  if (!skeleton_) Apply(states_[current_]);
}

// The index is the place in states_, which is only ever appended to, so an index handed out stays
// right.
int Animator::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].clip->name == name) return static_cast<int>(i);
  }
  return -1;
}

// Clips that move the same path share one binding, and so one rest pose, taken when the path was
// first resolved. An index is returned rather than a pointer because bindings_ may move its
// elements as it grows.
int Animator::BindingFor(const std::string& path) {
  for (size_t i = 0; i < bindings_.size(); ++i) {
    if (bindings_[i].path == path) return static_cast<int>(i);
  }
  bindings_.push_back({path, {}, {}, {}});
  Resolve(bindings_.back());
  return static_cast<int>(bindings_.size() - 1);
}

void Animator::Resolve(Binding& binding) {
  Transform* bone = transform().Find(binding.path);
  GameObject* found = bone ? &bone->gameObject() : nullptr;
  // A bone found again keeps the rest pose it had, not the pose it is animated to now.
  if (!found || found == binding.bone.Get()) {
    binding.bone = found;
    return;
  }
  // A different object now answers to the path, so its present local pose becomes the rest pose.
  // It should therefore be at rest when it is bound.
  binding.bone = found;
  binding.restRotation = bone->localRotation();
  binding.restPosition = bone->localPosition();
}

void Animator::RestoreRestPose() {
  for (const Binding& binding : bindings_) {
    if (GameObject* bone = binding.bone.Get()) {
      bone->transform().SetLocalRotation(binding.restRotation);
      bone->transform().SetLocalPosition(binding.restPosition);
    }
  }
}

void Animator::Apply(const State& state) const {
  // Tracks are bound in the clip's order, so track i's value is the pose's entry i.
  const ClipPose& pose = state.clip->PoseAt(time_);
  for (std::size_t i = 0; i < state.tracks.size(); ++i) {
    const BoundTrack& bound = state.tracks[i];
    GameObject* bone = bindings_[bound.binding].bone.Get();
    if (!bone) continue;
    // Rotation and position are written separately, so a track with only rotation keys leaves the
    // bone's position untouched.
    if (!bound.track->rotations.empty()) bone->transform().SetLocalRotation(pose.rotations[i]);
    if (!bound.track->positions.empty()) bone->transform().SetLocalPosition(pose.positions[i]);
  }
}

}  // namespace engine
