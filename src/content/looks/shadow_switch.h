#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/mesh_renderer.h"

namespace tt {

// Gives a figure's blob shadow to an object of its own: the shadow falls while this object is
// active, and is cast by one part of the figure, which needs no extra mesh for it. The part
// still casts only while the figure itself is shown.
class ShadowSwitch final : public engine::Component {
 public:
  explicit ShadowSwitch(engine::MeshRenderer& part) : caster(part) {}

  engine::PartRef<engine::MeshRenderer> caster;

  void OnEnable() override { SetCasting(true); }
  void OnDisable() override { SetCasting(false); }

 private:
  void SetCasting(bool casting) {
    if (engine::MeshRenderer* part = caster.Get()) part->castsShadow = casting;
  }
};

}  // namespace tt
