#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/animation/pose_attachment.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_source.h"

namespace engine {

// Draws one of the built-in meshes with its object's transform in a flat lit colour. All
// renderers of the same mesh go to the GPU in one instanced draw. Scales must be positive: a
// mirrored object would show its inside. Its blob shadow (castsShadow) is as wide as its mesh's
// footprint; for a figure made of several meshes, let one of them cast it.
class MeshRenderer final : public MeshSource {
 public:
  explicit MeshRenderer(Mesh shape = Mesh::Box, glm::vec4 tint = glm::vec4(1), bool shadow = false)
      : mesh(shape), color(tint) {
    castsShadow = shadow;
  }

  Mesh mesh;
  glm::vec4 color;  // rgb; the material is opaque, alpha is ignored
  // Set by Animator::Attach for a part of a figure drawn from a shared pose.
  PoseAttachment attachment;

  // Where it is drawn this frame: where its attachment's pose puts it, else its world matrix.
  glm::mat4 modelMatrix() const;
  // Starts loading what modelMatrix reads first, for a walk over many renderers.
  void Prefetch() const override;
  void Draw(MeshBatchWriter& out) const override { out.Add(mesh, modelMatrix(), color, castsShadow); }
};

}  // namespace engine
