/*
 * Checks a bone hierarchy, makes scene objects from it and works out clip poses as matrices in the
 * root's space. The constructor fills arrays that share one index per bone, and later passes rely
 * on parents standing before children, so one forward pass suffices. Reserve must see a clip
 * before PoseAt does: it sets up that clip's track mapping and buffers, which PoseAt then reuses
 * through Compose. Const methods write to these buffers, so calls on one skeleton must not run
 * concurrently.
 */
#include "platform/animation/skeleton.h"

#include <bit>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"

namespace engine {
namespace {

glm::mat4 BoneMatrix(glm::vec3 position, glm::quat rotation) { return ComposeMatrix(position, rotation, glm::vec3(1)); }

}  // namespace

Skeleton::Skeleton(std::vector<SkeletonBone> bones) : bones_(std::move(bones)) {
  for (std::size_t i = 0; i < bones_.size(); ++i) {
    const SkeletonBone& bone = bones_[i];
    if (bone.name.empty()) throw std::invalid_argument("A skeleton bone needs a name");
    // Bone 0 can only have parent -1; for later ones the check guarantees that paths_[parent] and
    // rest_[parent] are already filled.
    if (bone.parent < -1 || bone.parent >= static_cast<int>(i)) {
      throw std::invalid_argument("Skeleton bone " + bone.name + ": its parent must be an earlier bone");
    }
    std::string path = bone.parent < 0 ? bone.name : paths_[bone.parent] + "/" + bone.name;
    // Only earlier paths are stored yet, so a hit is a true duplicate; equal names under different
    // parents pass.
    if (BoneIndex(path) >= 0) throw std::invalid_argument("Skeleton bone " + path + " is named twice");
    paths_.push_back(std::move(path));
    const glm::mat4 local = BoneMatrix(bone.position, bone.rotation);
    rest_.push_back(bone.parent < 0 ? local : rest_[bone.parent] * local);
    if (bone.parent < 0) {
      restPositions_.push_back(bone.position);
      restRotations_.push_back(bone.rotation);
    } else {
      const glm::quat above = restRotations_[bone.parent];
      // With the parent at (0,1,0) turned 90 degrees about z, a child at (1,0,0) comes to rest at
      // (0,2,0).
      restPositions_.push_back(restPositions_[bone.parent] + above * bone.position);
      restRotations_.push_back(above * bone.rotation);
    }
  }
}

int Skeleton::BoneIndex(std::string_view path) const {
  for (std::size_t i = 0; i < paths_.size(); ++i) {
    if (paths_[i] == path) return static_cast<int>(i);
  }
  return -1;
}

std::vector<Transform*> Skeleton::Build(GameObject& root) const {
  World& world = root.world();
  std::vector<Transform*> made;
  made.reserve(bones_.size());
  for (const SkeletonBone& bone : bones_) {
    Transform& parent = bone.parent < 0 ? root.transform() : *made[bone.parent];
    Transform& transform = world.CreateGameObject(bone.name, &parent).transform();
    transform.SetLocalPosition(bone.position);
    transform.SetLocalRotation(bone.rotation);
    made.push_back(&transform);
  }
  return made;
}

std::vector<Transform*> Skeleton::BuildAnchors(GameObject& root, std::initializer_list<int> anchored) const {
  std::vector<Transform*> made(bones_.size(), nullptr);
  for (const int bone : anchored) {
    if (bone < 0 || bone >= boneCount()) throw std::invalid_argument("A skeleton has no bone " + std::to_string(bone));
    // An index listed twice gets one object.
    if (made[bone]) continue;
    Transform& transform = root.world().CreateGameObject(bones_[bone].name, &root.transform()).transform();
    // The object hangs straight on the root, so it needs the accumulated rest values, not the
    // parent-relative ones.
    transform.SetLocalPosition(restPositions_[bone]);
    transform.SetLocalRotation(restRotations_[bone]);
    made[bone] = &transform;
  }
  return made;
}

void Skeleton::Reserve(std::shared_ptr<const AnimationClip> clip) const {
  for (const ClipPoses& poses : clips_) {
    if (poses.clip == clip) return;
  }
  // Checked before the entry is added, so a rejected clip leaves clips_ unchanged.
  ValidateClip(*clip);
  // Growing clips_ can move its entries, so a reference from PoseAt must not be held across this.
  ClipPoses& poses = clips_.emplace_back();
  for (const BoneTrack& track : clip->tracks) poses.boneOfTrack.push_back(BoneIndex(track.bonePath));
  for (KeptPose& kept : poses.kept) kept.bones.resize(bones_.size());
  poses.positions.resize(bones_.size());
  poses.rotations.resize(bones_.size());
  clip->ReservePoses();
  poses.clip = std::move(clip);
}

Skeleton::ClipPoses& Skeleton::PosesOf(const AnimationClip& clip) const {
  for (ClipPoses& poses : clips_) {
    if (poses.clip.get() == &clip) return poses;
  }
  throw std::invalid_argument("Clip " + clip.name + " was never reserved on this skeleton");
}

const std::vector<glm::mat4>& Skeleton::PoseAt(const AnimationClip& clip, float time) const {
  ClipPoses& poses = PosesOf(clip);
  for (const KeptPose& kept : poses.kept) {
    // Bit for bit, as the clip keeps its sampled poses.
    if (kept.sampled && std::bit_cast<std::uint32_t>(kept.time) == std::bit_cast<std::uint32_t>(time)) return kept.bones;
  }
  KeptPose& kept = poses.kept[poses.nextKept];
  // Ring order: after slot kKeptPoses - 1 comes slot 0.
  poses.nextKept = (poses.nextKept + 1) % AnimationClip::kKeptPoses;
  Compose(clip, poses, time, kept.bones);
  kept.sampled = true;
  kept.time = time;
  return kept.bones;
}

void Skeleton::Compose(const AnimationClip& clip, ClipPoses& poses, float time, std::vector<glm::mat4>& out) const {
  const ClipPose& sampled = clip.PoseAt(time);
  // The scratch values still hold the last pose composed, so each bone returns to rest before the
  // tracks overwrite some.
  for (std::size_t b = 0; b < bones_.size(); ++b) {
    poses.positions[b] = bones_[b].position;
    poses.rotations[b] = bones_[b].rotation;
  }
  for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
    const int b = poses.boneOfTrack[i];
    if (b < 0) continue;
    // A track with only rotations leaves the bone's rest position in place.
    if (!clip.tracks[i].positions.empty()) poses.positions[b] = sampled.positions[i];
    if (!clip.tracks[i].rotations.empty()) poses.rotations[b] = sampled.rotations[i];
  }
  // Parents come first.
  for (std::size_t b = 0; b < bones_.size(); ++b) {
    const glm::mat4 local = BoneMatrix(poses.positions[b], poses.rotations[b]);
    out[b] = bones_[b].parent < 0 ? local : out[bones_[b].parent] * local;
  }
}

}  // namespace engine
