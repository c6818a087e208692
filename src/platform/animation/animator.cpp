#include "platform/animation/animator.h"

#include <stdexcept>

#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace engine {
namespace {

const std::string kNoState;

}  // namespace

void Animator::AddClip(std::shared_ptr<const AnimationClip> clip) {
  if (!clip) throw std::invalid_argument("Animator " + name() + ": no clip given");
  ValidateClip(*clip);
  if (FindState(clip->name) >= 0) {
    throw std::invalid_argument("Animator " + name() + " already has a state named " + clip->name);
  }
  clip->ReservePoses();
  State state{clip, {}};
  for (const BoneTrack& track : clip->tracks) state.tracks.push_back({BindingFor(track.bonePath), &track});
  states_.push_back(std::move(state));
  if (current_ < 0) {
    current_ = 0;
    time_ = 0;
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
  RestoreRestPose();
  current_ = state;
  time_ = 0;
  Apply(states_[current_]);
}

const std::string& Animator::currentState() const {
  return current_ < 0 ? kNoState : states_[current_].clip->name;
}

void Animator::Rebind() {
  for (Binding& binding : bindings_) Resolve(binding);
}

void Animator::LateUpdate() {
  if (current_ < 0) return;
  time_ = states_[current_].clip->ClipTime(time_ + world().time().deltaTime() * speed);
  Apply(states_[current_]);
}

int Animator::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].clip->name == name) return static_cast<int>(i);
  }
  return -1;
}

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
    if (!bound.track->rotations.empty()) bone->transform().SetLocalRotation(pose.rotations[i]);
    if (!bound.track->positions.empty()) bone->transform().SetLocalPosition(pose.positions[i]);
  }
}

}  // namespace engine
