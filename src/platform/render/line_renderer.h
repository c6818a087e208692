#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/component.h"
#include "platform/render/color_gradient.h"
#include "platform/render/render_list.h"

namespace engine {

// A polyline through world-space points (the object's transform does not move it), drawn as a
// flat ribbon turned towards the camera. The gradient runs along the line's length: time 0 at
// the first point, 1 at the last.
class LineRenderer final : public Component {
 public:
  std::vector<glm::vec3> points;
  float width = 0.1f;  // world units
  ColorGradient colorGradient;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderList<LineRenderer>;
  int renderSlot_ = -1;
};

}  // namespace engine
