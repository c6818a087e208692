#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/mesh_source.h"

namespace tt {

// Gives a figure's blob shadow to an object of its own: the shadow falls while this object is
// active, and is cast by the figure's own drawing (one part of it, or the figure renderer whose
// caster part casts it), which needs no extra mesh for it. It still casts only while the
// figure itself is shown.
class ShadowSwitch final : public engine::Component {
 public:
  explicit ShadowSwitch(engine::MeshSource& drawing) : caster(drawing) {}

  engine::PartRef<engine::MeshSource> caster;

  void OnEnable() override { SetCasting(true); }
  void OnDisable() override { SetCasting(false); }

 private:
  void SetCasting(bool casting) {
    if (engine::MeshSource* drawing = caster.Get()) drawing->castsShadow = casting;
  }
};

}  // namespace tt
