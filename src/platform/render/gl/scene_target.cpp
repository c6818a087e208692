/*
 * Chooses for each frame between drawing into the window and into offscreen buffers, which Blit
 * then stretches over the window. Begin records the choice in offscreen_ and Blit follows it, so
 * the two go in pairs, in that order.
 */
#include "platform/render/gl/scene_target.h"

#include <stdexcept>

namespace engine::gl {

SceneTarget::SceneTarget() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  GLint depthBits = 0;
  // GL_DEPTH names the window's own depth buffer; a framebuffer object would take
  // GL_DEPTH_ATTACHMENT.
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE, &depthBits);
  windowHasDepth_ = depthBits >= 16;
}

void SceneTarget::Begin(glm::ivec2 size, glm::ivec2 windowSize) {
  // A window with under 16 bits of depth sends even a full-size scene offscreen.
  offscreen_ = size != windowSize || !windowHasDepth_;
  if (!offscreen_) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    return;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_.id());
  // size_ starts at zero, so the first offscreen frame allocates the buffers.
  if (size != size_) {
    size_ = size;
    glBindTexture(GL_TEXTURE_2D, color_.id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_.id(), 0);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_.id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_.id());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      throw std::runtime_error("the offscreen scene buffer is incomplete");
    }
  }
  glViewport(0, 0, size.x, size.y);
}

void SceneTarget::Blit(glm::ivec2 windowSize) const {
  if (!offscreen_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_.id());
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Only colour is copied; the scene's depth stays behind in the offscreen buffer.
  glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, windowSize.x, windowSize.y);
}

}  // namespace engine::gl
