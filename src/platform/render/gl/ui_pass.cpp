/*
 * Draws the interface's quads over the window as one list of triangles, coloured by the atlas
 * times each quad's tint. Draw first brings the atlas texture up to date, then rebuilds vertices_
 * from the quads and streams it to buffer_, which the constructor tied to the vertex array.
 */
#include "platform/render/gl/ui_pass.h"

#include <cstddef>

namespace engine::gl {
namespace {

// Turns pixels counted from the top left into clip space, where y points up: in an 800 by 600
// window, (400, 150) becomes (0, 0.5).
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 windowSize;
out vec2 atlasUv;
out vec4 tint;
void main() {
  gl_Position = vec4(position.x / windowSize.x * 2.0 - 1.0, 1.0 - position.y / windowSize.y * 2.0, 0.0, 1.0);
  atlasUv = uv;
  tint = color;
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 atlasUv;
in vec4 tint;
uniform sampler2D atlas;
out vec4 fragment;
void main() { fragment = texture(atlas, atlasUv) * tint; }
)";

}  // namespace

UiPass::UiPass()
    : program_(kVertexShader, kFragmentShader),
      windowSize_(program_.Uniform("windowSize")),
      atlasSampler_(program_.Uniform("atlas")) {
  glBindVertexArray(vertexArray_.id());
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.id());
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);

  glBindTexture(GL_TEXTURE_2D, atlas_.id());
  // The default minifying filter needs mipmaps, which the atlas is not given, so it must be
  // replaced for the texture to be usable.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void UiPass::UploadAtlas(const UiAtlas& atlas) {
  glBindTexture(GL_TEXTURE_2D, atlas_.id());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // Rows go in top first, so v = 0 is the atlas's top edge, as the interface counts.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, atlas.width, atlas.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, atlas.rgba.data());
  // The address is kept only to be compared with the next list's atlas and is not read through.
  uploadedAtlas_ = &atlas;
  uploadedVersion_ = atlas.version;
}

int UiPass::Draw(const UiDrawList& list, glm::ivec2 windowSize) {
  // The null test has to come before the atlas's size is read.
  if (!list.atlas || list.quads.empty() || list.atlas->width <= 0 || list.atlas->height <= 0) return 0;
  if (list.atlas != uploadedAtlas_ || list.atlas->version != uploadedVersion_) UploadAtlas(*list.atlas);

  vertices_.clear();
  for (const UiQuad& quad : list.quads) {
    // Both triangles share the diagonal from corner 0 to 2, so a quad's corners must go round its
    // edge in order.
    for (const int corner : {0, 1, 2, 0, 2, 3}) vertices_.push_back({quad.corners[corner], quad.uvs[corner], quad.color});
  }
  buffer_.Upload(std::span<const Vertex>(vertices_));

  // Without the depth test, later quads in the list cover earlier ones.
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // Alpha is added at full weight, so half-transparent over opaque stays 0.5 + 1 * 0.5 = 1;
  // weighted by itself it would drop to 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  program_.Use();
  Program::Set(windowSize_, glm::vec2(windowSize));
  Program::Set(atlasSampler_, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, atlas_.id());
  glBindVertexArray(vertexArray_.id());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  glBindVertexArray(0);
  return 1;
}

}  // namespace engine::gl
