#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/core/component.h"
#include "platform/render/frame_batches.h"
#include "platform/render/mesh.h"
#include "platform/render/render_list.h"

namespace engine {

// Where the renderer's walk over the meshes puts what each entry draws this frame: one instance
// per mesh drawn into that mesh's batch, and a blob shadow under each one that casts it.
class MeshBatchWriter {
 public:
  MeshBatchWriter(FrameBatches& batches, float shadowOpacity, float shadowFadeHeight)
      : batches_(batches), shadowOpacity_(shadowOpacity), shadowFadeHeight_(shadowFadeHeight) {}

  void Add(Mesh mesh, const glm::mat4& model, glm::vec4 color, bool castsShadow) {
    batches_.meshes[static_cast<int>(mesh)].push_back({model, color});
    if (castsShadow) AddShadow(mesh, model);
  }

 private:
  void AddShadow(Mesh mesh, const glm::mat4& model);

  FrameBatches& batches_;
  float shadowOpacity_;     // under a caster standing on the ground
  float shadowFadeHeight_;  // where a shadow has faded out
};

// One entry of the renderer's walk over the meshes: a MeshRenderer, or a FigureRenderer giving
// all the parts of a figure at once. The walk takes the entries in the order they were enabled
// (until one leaves, whose place the last one takes), so each mesh's batch gets its instances in
// that order whatever kind of entry gave them.
class MeshSource : public Component {
 public:
  // A soft dark disc on the ground (y = 0) under what it draws, as wide as the footprint of the
  // mesh that casts it.
  bool castsShadow = false;

  // Starts loading what Draw reads first, for a walk over many entries; its own object and
  // transform are fetched already.
  virtual void Prefetch() const = 0;
  virtual void Draw(MeshBatchWriter& out) const = 0;

  // Joins and leaves the renderer's walk.
  void OnEnable() override;
  void OnDisable() override;

 protected:
  // Starts loading all of `transform`: a figure's kept world matrix lies past its first lines.
  static void PrefetchWhole(const Transform& transform);

 private:
  friend class RenderList<MeshSource>;
  int renderSlot_ = -1;
};

}  // namespace engine
