/*
 * Samples keyframed bone tracks at a given clip time. Playing time is first wrapped or clamped by
 * ClipTime; PoseAt then looks for a kept pose of that very time and otherwise samples each track
 * into the oldest slot. The kept poses are mutable state shared by everyone holding the clip, so a
 * sample made for one caller serves the next.
 */
#include "platform/animation/animation_clip.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include <glm/common.hpp>

namespace engine {
namespace {

// The keys bracketing `time` and how far between them it lies; a held end gives one key twice.
template <class Key>
struct Span {
  const Key* from;
  const Key* to;
  float fraction;
};

// Needs at least one key, since both ends fall back on front() or back(). PoseAt checks for empty
// lists before it gets here.
template <class Key>
Span<Key> Bracket(const std::vector<Key>& keys, float time) {
  // Finds the first key strictly later than time, so from.time <= time < to.time and the division
  // below never meets a zero gap, even with two keys at one time. Keys at 1 and 3 with time 1.5
  // give a fraction of 0.25.
  const auto after =
      std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& key) { return t < key.time; });
  if (after == keys.begin()) return {&keys.front(), &keys.front(), 0};
  if (after == keys.end()) return {&keys.back(), &keys.back(), 0};
  const Key& from = *(after - 1);
  const Key& to = *after;
  return {&from, &to, (time - from.time) / (to.time - from.time)};
}

template <class Key>
bool InOrder(const std::vector<Key>& keys) {
  return std::is_sorted(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

}  // namespace

glm::quat BoneTrack::RotationAt(float time) const {
  const Span<RotationKey> span = Bracket(rotations, time);
  return span.from == span.to ? span.from->value : glm::slerp(span.from->value, span.to->value, span.fraction);
}

glm::vec3 BoneTrack::PositionAt(float time) const {
  const Span<PositionKey> span = Bracket(positions, time);
  return glm::mix(span.from->value, span.to->value, span.fraction);
}

float AnimationClip::ClipTime(float seconds) const {
  if (!loop) return std::clamp(seconds, 0.0f, length);
  // A frame's step past the end, without the division: below 2 * length the subtraction is
  // exact, so it gives fmod's very number.
  if (seconds >= 0 && seconds < length) return seconds;
  if (seconds >= length && seconds < 2 * length) return seconds - length;
  // fmod keeps the sign of its input: with length 2, -0.5 stays -0.5 and is lifted to 1.5 below.
  const float wrapped = std::fmod(seconds, length);
  return wrapped < 0 ? wrapped + length : wrapped;
}

const ClipPose& AnimationClip::PoseAt(float time) const {
  for (const ClipPose& pose : keptPoses) {
    // Bit for bit, so that -0 and 0 keep their own results.
    if (pose.sampled && std::bit_cast<std::uint32_t>(pose.time) == std::bit_cast<std::uint32_t>(time)) return pose;
  }
  ReservePoses();
  ClipPose& pose = keptPoses[nextKept];
  // Goes round the slots 0 to 7 and back to 0, so a returned pose is overwritten once enough other
  // times were sampled.
  nextKept = (nextKept + 1) % kKeptPoses;
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    if (!tracks[i].rotations.empty()) pose.rotations[i] = tracks[i].RotationAt(time);
    if (!tracks[i].positions.empty()) pose.positions[i] = tracks[i].PositionAt(time);
  }
  pose.sampled = true;
  pose.time = time;
  return pose;
}

void AnimationClip::ReservePoses() const {
  for (ClipPose& pose : keptPoses) {
    pose.rotations.resize(tracks.size());
    pose.positions.resize(tracks.size());
  }
}

void ValidateClip(const AnimationClip& clip) {
  if (clip.name.empty()) throw std::invalid_argument("An animation clip needs a name");
  // Written as a negation so that a NaN length is refused too.
  if (!(clip.length > 0)) throw std::invalid_argument("Animation clip " + clip.name + ": length must be above 0");
  for (const BoneTrack& track : clip.tracks) {
    if (!InOrder(track.rotations) || !InOrder(track.positions)) {
      throw std::invalid_argument("Animation clip " + clip.name + ": keys of " + track.bonePath + " are out of time order");
    }
  }
}

}  // namespace engine
