#pragma once

#include <array>
#include <memory>
#include <optional>

#include "platform/core/frame_hooks.h"
#include "platform/core/world.h"
#include "platform/render/frame_batches.h"
#include "platform/render/pixel_image.h"
#include "platform/render/light.h"
#include "platform/render/render_list.h"
#include "platform/threading/handoff_worker.h"
#include "platform/ui/ui_draw_list.h"

namespace engine {

class Camera;
class FigureRenderer;
class LineRenderer;
class MeshRenderer;
class MeshSource;
class ParticleSystem;
class Window;
namespace gl {
class GpuRenderer;
struct FrameInputs;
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
//
// With a window, a thread of the renderer's own holds the GL context and makes every GL call:
// the draw phase only gathers what to draw, and Present hands it over, so the GL work of one
// frame runs while the next one steps. Two sets of gathered frames take turns, cleared and
// never freed.
class Renderer final : public WorldSystem {
 public:
  static constexpr float kMinRenderScale = 0.25f;

  explicit Renderer(World& world);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer() override;

  // Takes the window's GL context from the calling thread to the renderer's own and draws into
  // the window from now on. The window must outlive this renderer. Once per renderer. The GL
  // resources, tens of milliseconds of shader builds and uploads, are made on the renderer's
  // thread in its first job, so the caller's frame does not wait for them; when a shader does
  // not build, the next call that waits for that job (Present, CaptureWindow, drawCalls, a
  // gather of changed interface pixels) throws std::runtime_error.
  void AttachWindow(Window& window);
  // Draws what the last draw phase gathered and shows it, on the renderer's thread; returns
  // once the frame before has been shown. Call once a frame after stepping the world, instead
  // of the window's Present. Nothing without a window, nor while the first frame's job runs.
  void Present();
  bool hasWindow() const { return thread_ != nullptr; }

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
  // the interface when there are any. Waits for that frame to be drawn.
  int drawCalls();

 private:
  friend class MeshSource;
  friend class LineRenderer;
  friend class ParticleSystem;

  // One frame as gathered on the main thread, read by the renderer's thread.
  struct GatheredFrame {
    glm::ivec2 windowSize{1};
    glm::ivec2 sceneSize{1};
    std::optional<SceneView> view;  // none without a main camera
    glm::vec4 background{0};
    Light light;
    FrameBatches batches;
    bool hasUi = false;
    UiDrawList ui;

    gl::FrameInputs inputs() const;
  };

  // On thread_, first in each of its jobs: makes the GL resources in the window's context once.
  void MakeGpu();
  // While the first frame's job, which makes the GL resources, is running, the frames after it
  // are neither gathered nor shown: they would only wait for it, in the middle of the start-up.
  bool FirstJobRunning();
  void Gather();
  void GatherUi(GatheredFrame& frame);
  void Collect(const Camera& camera, FrameBatches& batches);

  World& world_;
  HookId hook_;
  Window* window_ = nullptr;
  std::unique_ptr<gl::GpuRenderer> gpu_;  // made, used and freed on thread_ only
  float renderScale_ = 1;
  const UiDrawList* ui_ = nullptr;
  int drawCalls_ = 0;  // written on thread_
  RenderList<MeshSource> meshes_;  // mesh renderers and figures, in one walk
  RenderList<LineRenderer> lines_;
  RenderList<ParticleSystem> particles_;
  std::array<GatheredFrame, 2> frames_;
  int gathering_ = 0;     // the one of frames_ the main thread fills; thread_ may read the other
  bool gathered_ = false;  // since the last Present
  // The interface's pixels, copied only when they change and only while thread_ is idle, so
  // that both frames point at the same atlas and it is uploaded again only then.
  UiAtlas atlas_;
  const UiAtlas* atlasSource_ = nullptr;
  std::unique_ptr<HandoffWorker> thread_;  // with a window only
  bool gpuPosted_ = false;        // a job that makes the GL resources has been handed over
  bool firstJobRunning_ = false;  // that job, as last seen from the main thread
  bool skippedGather_ = false;    // for that job, so the next Present shows nothing either
};

}  // namespace engine
