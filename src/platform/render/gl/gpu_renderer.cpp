/*
 * Draws one frame in a fixed order and can read the window back as an image. With a view, the
 * passes draw into the scene target, which is then blitted to the window; without one, the window
 * is cleared to black. The interface, if given, goes on top in both cases.
 */
#include "platform/render/gl/gpu_renderer.h"

#include <algorithm>

namespace engine::gl {

int GpuRenderer::DrawFrame(const FrameInputs& frame) {
  int calls = 0;
  // light and batches are dereferenced only in this branch, so a frame without a view may leave
  // them null.
  if (frame.view) {
    scene_.Begin(frame.sceneSize, frame.windowSize);
    glClearColor(frame.background.r, frame.background.g, frame.background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    // Opaque first; then what blends over it, reading its depth without writing any.
    calls += meshes_.Draw(*frame.view, frame.sceneSize, *frame.light, frame.batches->meshes);
    calls += shadows_.Draw(*frame.view, frame.batches->shadows);
    calls += lines_.Draw(*frame.view, frame.batches->lines);
    calls += particles_.Draw(*frame.view, frame.batches->particles);
    scene_.Blit(frame.windowSize);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, frame.windowSize.x, frame.windowSize.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  if (frame.ui) calls += ui_.Draw(*frame.ui, frame.windowSize);
  return calls;
}

PixelImage GpuRenderer::ReadWindow(glm::ivec2 windowSize) const {
  PixelImage image{windowSize.x, windowSize.y, std::vector<std::uint8_t>(static_cast<size_t>(windowSize.x) * windowSize.y * 4)};
  std::vector<std::uint8_t> bottomUp(image.rgba.size());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, windowSize.x, windowSize.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  const size_t row = static_cast<size_t>(windowSize.x) * 4;
  for (int y = 0; y < windowSize.y; ++y) {
    // GL returns the bottom row first and the image starts at the top: with 600 rows, y = 0 copies
    // row 599.
    std::copy_n(&bottomUp[(windowSize.y - 1 - y) * row], row, &image.rgba[y * row]);
  }
  // The window has no use for alpha; a picture of it is opaque.
  for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
  return image;
}

}  // namespace engine::gl
