#pragma once

#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/core/ref.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_source.h"

namespace engine {

class Animator;

// One mesh of a figure, hanging still below one bone of its skeleton.
struct FigurePart {
  Mesh mesh = Mesh::Box;
  int bone = -1;        // of the animator's skeleton; -1 for one on the animator's object itself
  glm::mat4 inBone{1};  // its place below the bone, in the bone's space
  glm::vec4 color{1};   // as MeshRenderer::color
};

// Everything a look's figures draw, shared by all of them and never changed once made.
struct FigureParts {
  // In the order their instances go to each mesh's batch.
  std::vector<FigurePart> parts;
  int shadowCaster = -1;  // the part that casts the figure's blob shadow; -1 for none
};

// Draws the parts of a figure drawn from its animator's shared pose (Animator::DrawFromPose)
// with no object per part: each where the posed bone puts it, the figure's world matrix times
// the posed bone's times the part's place below the bone, as a MeshRenderer attached to that
// bone would be drawn. One entry of the renderer's walk however many parts; while the animator
// has gone it draws nothing. castsShadow lets the caster part cast the figure's blob shadow.
class FigureRenderer final : public MeshSource {
 public:
  // Throws std::invalid_argument unless `animator` draws from a pose and every bone named
  // (and the shadow caster) is one of its skeleton's (of its parts).
  FigureRenderer(Animator& animator, std::shared_ptr<const FigureParts> parts);

  const FigureParts& parts() const { return *parts_; }
  // Where part `index` is drawn this frame. Throws std::logic_error once the animator has gone.
  glm::mat4 PartMatrix(int index) const;

  void Prefetch() const override;
  void Draw(MeshBatchWriter& out) const override;

 private:
  PartRef<Animator> animator_;
  std::shared_ptr<const FigureParts> parts_;
};

}  // namespace engine
