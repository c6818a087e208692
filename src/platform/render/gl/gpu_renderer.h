#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <optional>

#include "platform/render/frame_batches.h"
#include "platform/render/gl/line_pass.h"
#include "platform/render/gl/mesh_pass.h"
#include "platform/render/gl/particle_pass.h"
#include "platform/render/gl/scene_target.h"
#include "platform/render/gl/shadow_pass.h"
#include "platform/render/gl/ui_pass.h"
#include "platform/render/pixel_image.h"
#include "platform/render/light.h"
#include "platform/ui/ui_draw_list.h"

namespace engine::gl {

// One frame's worth of what to draw and where.
struct FrameInputs {
  glm::ivec2 windowSize;
  glm::ivec2 sceneSize;            // the render scale applied
  std::optional<SceneView> view;   // no camera: the window is cleared and only the interface shows
  glm::vec4 background;
  const Light* light;
  const FrameBatches* batches;
  const UiDrawList* ui;            // may be null
};

// The GL side of the renderer: every pass, made once the context exists. Returns draw calls.
class GpuRenderer {
 public:
  int DrawFrame(const FrameInputs& frame);
  // The default framebuffer as it stands, before it is shown.
  PixelImage ReadWindow(glm::ivec2 windowSize) const;

 private:
  SceneTarget scene_;
  MeshPass meshes_;
  ShadowPass shadows_;
  LinePass lines_;
  ParticlePass particles_;
  UiPass ui_;
};

}  // namespace engine::gl
