/*
 * Gathers what the world shows on the main thread and draws it on a worker thread that holds the
 * GL context. The draw-phase hook fills one of two frames; Present posts that frame to the worker
 * and flips to the other, so the two threads work on different frames. Both frames share one copy
 * of the interface atlas, which is therefore replaced only after waiting for the worker. GL
 * resources are made by the first job that needs them.
 */
#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>
#include <glm/common.hpp>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"
#include "platform/render/gl/gpu_renderer.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/screen.h"
#include "platform/render/window.h"

namespace engine {
namespace {

// How many entries ahead each stage of fetching runs: each entry is far from the last in memory,
// and its matrices wait on a chain of loads.
constexpr std::size_t kPrefetchStep = 4;

}  // namespace

// The hook holds a pointer to this renderer, so the destructor removes it before anything else.
Renderer::Renderer(World& world) : world_(world) {
  hook_ = world_.hooks().Add(FramePhase::Draw, [this] { Gather(); });
}

Renderer::~Renderer() {
  world_.hooks().Remove(hook_);
  if (!thread_) return;
  // A frame that failed has nothing left to report to; the GL objects still go in their
  // context, which then is current nowhere, for the window to close.
  try {
    thread_->Wait();
  } catch (const std::exception&) {
  }
  thread_->Run([this] {
    gpu_.reset();
    window_->ReleaseContext();
  });
}

// The context must be current nowhere before the worker can take it. thread_ is set last, since a
// non-null thread_ is what tells the other methods that there is a window.
void Renderer::AttachWindow(Window& window) {
  world_.system<Screen>().SetSize(window.drawableSize());
  window.ReleaseContext();
  window_ = &window;
  thread_ = std::make_unique<HandoffWorker>();
}

void Renderer::MakeGpu() {
  if (gpu_) return;
  window_->MakeCurrent();
  gpu_ = std::make_unique<gl::GpuRenderer>();
}

// The pointers lead into this frame, so it must stay unchanged until the draw using them is done.
gl::FrameInputs Renderer::GatheredFrame::inputs() const {
  return {.windowSize = windowSize,
          .sceneSize = sceneSize,
          .view = view,
          .background = background,
          .light = &light,
          .batches = &batches,
          .ui = hasUi ? &ui : nullptr};
}

void Renderer::SetRenderScale(float scale) { renderScale_ = std::clamp(scale, kMinRenderScale, 1.0f); }

bool Renderer::FirstJobRunning() {
  // Busy is asked only while the flag is set; once the job has been seen to end, the answer stays
  // false.
  if (firstJobRunning_) firstJobRunning_ = thread_->Busy();
  return firstJobRunning_;
}

void Renderer::Present() {
  // The exchange clears the mark, so a skipped gather drops one Present and the next can go ahead.
  if (!thread_ || std::exchange(skippedGather_, false)) return;
  firstJobRunning_ = !gpuPosted_;
  gpuPosted_ = true;
  // The job gets its own copies of the index and flag, because the main thread changes both
  // members before the job may have run.
  const int frame = gathering_;
  const bool draw = gathered_;
  gathering_ ^= 1;
  gathered_ = false;
  thread_->Post([this, frame, draw] {
    MakeGpu();
    // Without a new gather since the last Present, the job draws nothing but still presents the
    // window.
    if (draw) drawCalls_ = gpu_->DrawFrame(frames_[frame].inputs());
    window_->Present();
  });
}

int Renderer::drawCalls() {
  if (thread_) thread_->Wait();
  return drawCalls_;
}

std::optional<PixelImage> Renderer::CaptureWindow() {
  if (!thread_) return std::nullopt;
  thread_->Wait();
  // The wait has seen off any first job, so the flag is cleared; otherwise Gather could skip and
  // leave an old frame to capture.
  firstJobRunning_ = false;
  gpuPosted_ = true;
  Gather();
  std::optional<PixelImage> image;
  // The index is not flipped, so the next Present hands over this same frame, refilled if another
  // draw phase comes first.
  const GatheredFrame& frame = frames_[gathering_];
  thread_->Run([this, &frame, &image] {
    MakeGpu();
    drawCalls_ = gpu_->DrawFrame(frame.inputs());
    image = gpu_->ReadWindow(frame.windowSize);
  });
  return image;
}

void Renderer::Gather() {
  if (!thread_) return;
  if (FirstJobRunning()) {
    skippedGather_ = true;
    return;
  }
  GatheredFrame& frame = frames_[gathering_];
  frame.batches.Clear();
  const Camera* camera = Camera::main();
  // The main camera may belong to another world, which here counts as having none.
  if (camera && &camera->world() != &world_) camera = nullptr;

  const glm::ivec2 windowSize = world_.system<Screen>().size();
  frame.windowSize = windowSize;
  // A 540x960 window at scale 0.25 gives a 135x240 scene. One pixel at that scale would round to
  // 0, hence the lower bound of 1.
  frame.sceneSize = glm::max(glm::ivec2(glm::round(glm::vec2(windowSize) * renderScale_)), glm::ivec2(1));
  frame.view.reset();
  frame.background = glm::vec4(0);
  frame.light = light;
  GatherUi(frame);
  if (camera) {
    Collect(*camera, frame.batches);
    const Transform& eye = camera->transform();
    frame.view = SceneView{camera->projectionMatrix() * camera->viewMatrix(), eye.position(), eye.right(), eye.up()};
    frame.background = camera->backgroundColor;
  }
  gathered_ = true;
}

void Renderer::GatherUi(GatheredFrame& frame) {
  frame.hasUi = ui_ != nullptr;
  if (!ui_) return;
  frame.ui.quads.assign(ui_->quads.begin(), ui_->quads.end());
  frame.ui.atlas = ui_->atlas ? &atlas_ : nullptr;
  const UiAtlas* source = ui_->atlas;
  // The pointer is compared as well as the version, since two different atlases can carry the same
  // version number.
  if (!source || (source == atlasSource_ && source->version == atlas_.version)) return;
  // The other frame may be drawing from the copy.
  thread_->Wait();
  atlas_ = *source;
  atlasSource_ = source;
}

void Renderer::Collect(const Camera& camera, FrameBatches& batches) {
  const std::vector<MeshSource*>& meshes = meshes_.items();
  MeshBatchWriter out(batches, shadowOpacity, shadowFadeHeight);
  // With a step of 4, drawing entry 0 fetches entry 12 itself, the transform of entry 8 and what
  // entry 4 reads beyond that. Each stage has its own bound, as the furthest runs out of entries
  // first.
  for (std::size_t i = 0; i < meshes.size(); ++i) {
    // In stages, each reading only what the last one fetched: the entry, its transform, then
    // what it reads beyond them (a part's parent, a figure's animator and transform).
    if (i + 3 * kPrefetchStep < meshes.size()) __builtin_prefetch(meshes[i + 3 * kPrefetchStep]);
    if (i + 2 * kPrefetchStep < meshes.size()) __builtin_prefetch(&meshes[i + 2 * kPrefetchStep]->transform());
    if (i + kPrefetchStep < meshes.size()) meshes[i + kPrefetchStep]->Prefetch();
    meshes[i]->Draw(out);
  }
  const glm::vec3 eye = camera.transform().position();
  for (const LineRenderer* line : lines_.items()) {
    AppendLineRibbon(line->points, line->width, line->colorGradient, eye, batches.lines);
  }
  for (const ParticleSystem* system : particles_.items()) {
    for (const Particle& particle : system->particles()) {
      batches.particles.push_back({particle.position, system->SizeAt(particle), system->ColorAt(particle)});
    }
  }
}

}  // namespace engine
