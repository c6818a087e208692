#pragma once

#include <memory>
#include <optional>

#include "platform/core/frame_hooks.h"
#include "platform/core/world.h"
#include "platform/render/frame_batches.h"
#include "platform/render/pixel_image.h"
#include "platform/render/light.h"
#include "platform/render/render_list.h"
#include "platform/ui/ui_draw_list.h"

namespace engine {

class Camera;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class Window;
namespace gl {
class GpuRenderer;
}

// Draws the world (world.system<Renderer>()) in the draw phase of every frame once a window is
// attached; without one (headless) it draws nothing and makes no GL call, while the components
// still register and particles still simulate.
//
// A frame: the 3D scene seen by Camera::main() is drawn at the window's size times the render
// scale (meshes, then blob shadows, lines and particles blended over them): straight into the
// window at scale 1, else into an offscreen buffer stretched over the window. The interface's
// draw list goes on top at full size. Round meshes a few dozen pixels across are drawn with
// fewer sides (MeshDetailChooser). Without a main camera the window is cleared to black under
// the interface.
class Renderer final : public WorldSystem {
 public:
  static constexpr float kMinRenderScale = 0.25f;

  explicit Renderer(World& world);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer() override;

  // Makes the GL resources in the window's context and draws into it from now on. The window
  // must outlive this renderer. Throws std::runtime_error when a shader does not build.
  void AttachWindow(Window& window);
  bool hasWindow() const { return gpu_ != nullptr; }

  float renderScale() const { return renderScale_; }
  // Clamped to [0.25, 1].
  void SetRenderScale(float scale);

  // The interface to draw each frame; the list (and its atlas) must stay alive until replaced.
  // Null draws none.
  void SetUiDrawList(const UiDrawList* list) { ui_ = list; }

  Light light;
  float shadowOpacity = 0.35f;   // under a caster standing on the ground
  float shadowFadeHeight = 4;    // world units above the ground where a shadow has faded out

  // Draws the current state once more and reads the window's pixels back, as the next Present
  // would show them; nothing without a window.
  std::optional<PixelImage> CaptureWindow();
  // GL draw calls of the last frame drawn: one per mesh kind and detail in use (one more for
  // each further 49,152 triangles of a kind), plus one each for shadows, lines, particles and
  // the interface when there are any.
  int drawCalls() const { return drawCalls_; }

 private:
  friend class MeshRenderer;
  friend class LineRenderer;
  friend class ParticleSystem;

  void Draw();
  void Collect(const Camera& camera);
  void AddShadow(const MeshRenderer& renderer, const glm::mat4& model);

  World& world_;
  HookId hook_;
  std::unique_ptr<gl::GpuRenderer> gpu_;
  float renderScale_ = 1;
  const UiDrawList* ui_ = nullptr;
  int drawCalls_ = 0;
  RenderList<MeshRenderer> meshes_;
  RenderList<LineRenderer> lines_;
  RenderList<ParticleSystem> particles_;
  FrameBatches batches_;
};

}  // namespace engine
