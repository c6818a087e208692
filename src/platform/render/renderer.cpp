#include "platform/render/renderer.h"

#include <algorithm>
#include <cmath>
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

// The disc reaches a little past the footprint, where its soft edge has faded.
constexpr float kShadowSpread = 1.25f;

// How many renderers ahead each stage of fetching runs: each renderer is far from the last in
// memory, and its matrix waits on a chain of loads.
constexpr std::size_t kPrefetchStep = 4;

}  // namespace

Renderer::Renderer(World& world) : world_(world) {
  hook_ = world_.hooks().Add(FramePhase::Draw, [this] { Draw(); });
}

Renderer::~Renderer() { world_.hooks().Remove(hook_); }

void Renderer::AttachWindow(Window& window) {
  world_.system<Screen>().SetSize(window.drawableSize());
  gpu_ = std::make_unique<gl::GpuRenderer>();
}

void Renderer::SetRenderScale(float scale) { renderScale_ = std::clamp(scale, kMinRenderScale, 1.0f); }

std::optional<PixelImage> Renderer::CaptureWindow() {
  if (!gpu_) return std::nullopt;
  Draw();
  return gpu_->ReadWindow(world_.system<Screen>().size());
}

void Renderer::Draw() {
  if (!gpu_) return;
  batches_.Clear();
  const Camera* camera = Camera::main();
  if (camera && &camera->world() != &world_) camera = nullptr;

  const glm::ivec2 windowSize = world_.system<Screen>().size();
  gl::FrameInputs frame{
      .windowSize = windowSize,
      .sceneSize = glm::max(glm::ivec2(glm::round(glm::vec2(windowSize) * renderScale_)), glm::ivec2(1)),
      .view = std::nullopt,
      .background = glm::vec4(0),
      .light = &light,
      .batches = &batches_,
      .ui = ui_,
  };
  if (camera) {
    Collect(*camera);
    const Transform& eye = camera->transform();
    frame.view = SceneView{camera->projectionMatrix() * camera->viewMatrix(), eye.position(), eye.right(), eye.up()};
    frame.background = camera->backgroundColor;
  }
  drawCalls_ = gpu_->DrawFrame(frame);
}

void Renderer::Collect(const Camera& camera) {
  const std::vector<MeshRenderer*>& meshes = meshes_.items();
  for (std::size_t i = 0; i < meshes.size(); ++i) {
    // In stages, each reading only what the last one fetched: the renderer, its transform,
    // then its parent and its figure's transform.
    if (i + 3 * kPrefetchStep < meshes.size()) __builtin_prefetch(meshes[i + 3 * kPrefetchStep]);
    if (i + 2 * kPrefetchStep < meshes.size()) __builtin_prefetch(&meshes[i + 2 * kPrefetchStep]->transform());
    if (i + kPrefetchStep < meshes.size()) meshes[i + kPrefetchStep]->Prefetch();
    const MeshRenderer* renderer = meshes[i];
    const glm::mat4 model = renderer->modelMatrix();
    batches_.meshes[static_cast<int>(renderer->mesh)].push_back({model, renderer->color});
    if (renderer->castsShadow) AddShadow(*renderer, model);
  }
  const glm::vec3 eye = camera.transform().position();
  for (const LineRenderer* line : lines_.items()) {
    AppendLineRibbon(line->points, line->width, line->colorGradient, eye, batches_.lines);
  }
  for (const ParticleSystem* system : particles_.items()) {
    for (const Particle& particle : system->particles()) {
      batches_.particles.push_back({particle.position, system->SizeAt(particle), system->ColorAt(particle)});
    }
  }
}

void Renderer::AddShadow(const MeshRenderer& renderer, const glm::mat4& model) {
  const float height = model[3].y;
  const float opacity = shadowOpacity * std::clamp(1 - height / shadowFadeHeight, 0.0f, 1.0f);
  if (opacity <= 0) return;
  // Half the world-space bounding box across x and z.
  const glm::vec3 half = MeshHalfExtents(renderer.mesh);
  const glm::vec3 extent = glm::abs(glm::vec3(model[0])) * half.x + glm::abs(glm::vec3(model[1])) * half.y +
                           glm::abs(glm::vec3(model[2])) * half.z;
  batches_.shadows.push_back({glm::vec4(model[3].x, model[3].z, std::max(extent.x, extent.z) * kShadowSpread, opacity)});
}

}  // namespace engine
