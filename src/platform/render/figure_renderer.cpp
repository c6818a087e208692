/*
 * Draws a figure's parts straight from its animator's pose. The constructor checks the bone and
 * shadow caster indices against the skeleton and the part list, and Place relies on that when it
 * indexes the pose unchecked. PartMatrix and Draw both go through Place, so they agree on where a
 * part is. The animator is held by a reference that can go empty, and Prefetch and Draw then do
 * nothing.
 */
#include "platform/render/figure_renderer.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/animation/animator.h"
#include "platform/core/transform.h"

namespace engine {
namespace {

// Multiplied as PosedMatrix does for a part object, so both give the same bits.
glm::mat4 Place(const FigurePart& part, const glm::mat4& figure, const std::vector<glm::mat4>& pose) {
  // Floating-point matrix products are not associative, so the brackets matter: (figure * pose) *
  // inBone could differ in the last bits.
  return part.bone < 0 ? figure * part.inBone : figure * (pose[part.bone] * part.inBone);
}

}  // namespace

FigureRenderer::FigureRenderer(Animator& animator, std::shared_ptr<const FigureParts> parts)
    : animator_(animator), parts_(std::move(parts)) {
  if (!parts_) throw std::invalid_argument("FigureRenderer: no parts given");
  if (!animator.drawsFromPose()) throw std::invalid_argument("FigureRenderer: animator " + animator.name() + " poses its bones");
  const int bones = static_cast<int>(animator.Pose().size());
  for (const FigurePart& part : parts_->parts) {
    if (part.bone < -1 || part.bone >= bones) {
      throw std::invalid_argument("FigureRenderer: bone " + std::to_string(part.bone) + " is none of the " +
                                  std::to_string(bones) + " of " + animator.name());
    }
  }
  if (parts_->shadowCaster < -1 || parts_->shadowCaster >= static_cast<int>(parts_->parts.size())) {
    throw std::invalid_argument("FigureRenderer: the shadow caster " + std::to_string(parts_->shadowCaster) + " is none of its parts");
  }
}

glm::mat4 FigureRenderer::PartMatrix(int index) const {
  const Animator& animator = *animator_;
  // An index outside the part list, negative ones included, makes at() throw std::out_of_range.
  return Place(parts_->parts.at(index), animator.transform().localToWorldMatrix(), animator.Pose());
}

void FigureRenderer::Prefetch() const {
  // The animator for its pose, and its figure's transform.
  const Animator* animator = animator_.Get();
  if (!animator) return;
  __builtin_prefetch(animator);
  PrefetchWhole(animator->transform());
}

void FigureRenderer::Draw(MeshBatchWriter& out) const {
  const Animator* animator = animator_.Get();
  if (!animator) return;
  const glm::mat4 figure = animator->transform().localToWorldMatrix();
  const std::vector<glm::mat4>& pose = animator->Pose();
  const std::vector<FigurePart>& parts = parts_->parts;
  // No part has index -1, so with castsShadow off none is marked as the caster.
  const int caster = castsShadow ? parts_->shadowCaster : -1;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const FigurePart& part = parts[i];
    out.Add(part.mesh, Place(part, figure, pose), part.color, static_cast<int>(i) == caster);
  }
}

}  // namespace engine
