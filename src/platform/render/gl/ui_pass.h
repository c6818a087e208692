#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/render/gl/program.h"
#include "platform/render/gl/stream_buffer.h"
#include "platform/ui/ui_draw_list.h"

namespace engine::gl {

// The interface's quads over the window in one blended draw, textured from its atlas, which is
// uploaded again only when its version changes.
class UiPass {
 public:
  UiPass();
  // Returns the number of draw calls made.
  int Draw(const UiDrawList& list, glm::ivec2 windowSize);

 private:
  struct Vertex {
    glm::vec2 position;  // window pixels from the top left
    glm::vec2 uv;
    glm::vec4 color;
  };

  void UploadAtlas(const UiAtlas& atlas);

  Program program_;
  GLint windowSize_;
  GLint atlasSampler_;
  Texture atlas_;
  const UiAtlas* uploadedAtlas_ = nullptr;
  std::uint64_t uploadedVersion_ = 0;
  std::vector<Vertex> vertices_;
  StreamBuffer buffer_;
  VertexArray vertexArray_;
};

}  // namespace engine::gl
