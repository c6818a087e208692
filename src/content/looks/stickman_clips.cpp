#include "content/looks/stickman_clips.h"

#include <cmath>
#include <functional>

#include <glm/gtc/constants.hpp>

#include "content/looks/stickman_rig.h"
#include "platform/math/rotation.h"

namespace tt {
namespace {

namespace bones = stickman;

constexpr int kKeysPerCycle = 12;

// The share of a cycle gone, 0..1. Tracks are functions of it sampled into evenly spaced keys,
// the last equal to the first so the loop is seamless.
using Phase = float;

engine::BoneTrack Rotations(const char* bone, float length, const std::function<glm::vec3(Phase)>& eulerDegrees) {
  engine::BoneTrack track{bone, {}, {}};
  for (int k = 0; k <= kKeysPerCycle; ++k) {
    const Phase phase = static_cast<float>(k % kKeysPerCycle) / kKeysPerCycle;
    const glm::vec3 angles = eulerDegrees(phase);
    track.rotations.push_back({length * static_cast<float>(k) / kKeysPerCycle, engine::Euler(angles.x, angles.y, angles.z)});
  }
  return track;
}

void AddPositions(engine::BoneTrack& track, float length, const std::function<glm::vec3(Phase)>& position) {
  for (int k = 0; k <= kKeysPerCycle; ++k) {
    const Phase phase = static_cast<float>(k % kKeysPerCycle) / kKeysPerCycle;
    track.positions.push_back({length * static_cast<float>(k) / kKeysPerCycle, position(phase)});
  }
}

float Wave(Phase phase) { return std::sin(glm::two_pi<float>() * phase); }

engine::AnimationClip MakeRun() {
  // A quick, short stride: the army scurries rather than strolls.
  constexpr float kLength = 0.36f;
  constexpr float kLegSwing = 45;
  constexpr float kArmSwing = 50;
  engine::AnimationClip clip{kRunState, kLength, true, {}};
  // A positive turn about x swings a hanging limb backwards and leans the chest forwards.
  clip.tracks.push_back(Rotations(bones::kLegL, kLength, [](Phase p) { return glm::vec3(-kLegSwing * Wave(p), 0, 0); }));
  clip.tracks.push_back(Rotations(bones::kLegR, kLength, [](Phase p) { return glm::vec3(kLegSwing * Wave(p), 0, 0); }));
  clip.tracks.push_back(Rotations(bones::kArmL, kLength, [](Phase p) { return glm::vec3(kArmSwing * Wave(p), 0, -8); }));
  clip.tracks.push_back(Rotations(bones::kArmR, kLength, [](Phase p) { return glm::vec3(-kArmSwing * Wave(p), 0, 8); }));
  clip.tracks.push_back(Rotations(bones::kChest, kLength, [](Phase p) { return glm::vec3(12, 8 * Wave(p), 0); }));
  clip.tracks.push_back(Rotations(bones::kHead, kLength, [](Phase) { return glm::vec3(-8, 0, 0); }));
  engine::BoneTrack hips{bones::kRig, {}, {}};
  AddPositions(hips, kLength, [](Phase p) { return glm::vec3(0, stickman::kHips.y + 0.02f * std::abs(Wave(p)), 0); });
  clip.tracks.push_back(std::move(hips));
  return clip;
}

engine::AnimationClip MakeIdle() {
  constexpr float kLength = 2.2f;
  engine::AnimationClip clip{kIdleState, kLength, true, {}};
  engine::BoneTrack chest = Rotations(bones::kChest, kLength, [](Phase p) { return glm::vec3(2 + 2 * Wave(p), 0, 0); });
  AddPositions(chest, kLength, [](Phase p) { return stickman::kChestFromHips + glm::vec3(0, 0.004f * Wave(p), 0); });
  clip.tracks.push_back(std::move(chest));
  clip.tracks.push_back(Rotations(bones::kHead, kLength, [](Phase p) { return glm::vec3(-3 * Wave(p), 0, 0); }));
  // Arms hang a little away from the body and open as the chest fills.
  clip.tracks.push_back(Rotations(bones::kArmL, kLength, [](Phase p) { return glm::vec3(0, 0, -7 - 3 * Wave(p)); }));
  clip.tracks.push_back(Rotations(bones::kArmR, kLength, [](Phase p) { return glm::vec3(0, 0, 7 + 3 * Wave(p)); }));
  return clip;
}

}  // namespace

const std::shared_ptr<const engine::AnimationClip>& StickmanRunClip() {
  static const auto clip = std::make_shared<const engine::AnimationClip>(MakeRun());
  return clip;
}

const std::shared_ptr<const engine::AnimationClip>& StickmanIdleClip() {
  static const auto clip = std::make_shared<const engine::AnimationClip>(MakeIdle());
  return clip;
}

}  // namespace tt
