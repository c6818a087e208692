/*
 * Draws the frame's line triangles in one blended call. The constructor records the vertex layout
 * in the vertex array; Draw then uploads the vertices, sets the blend state and issues the call.
 * The shaders only project the position and pass the colour through.
 */
#include "platform/render/gl/line_pass.h"

#include "platform/render/gl/blend_over_depth.h"

#include <cstddef>

namespace engine::gl {
namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 color;
uniform mat4 viewProjection;
out vec4 vertexColor;
void main() {
  gl_Position = viewProjection * vec4(position, 1.0);
  vertexColor = color;
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec4 vertexColor;
out vec4 fragment;
void main() { fragment = vertexColor; }
)";

}  // namespace

LinePass::LinePass() : program_(kVertexShader, kFragmentShader), viewProjection_(program_.Uniform("viewProjection")) {
  glBindVertexArray(vertexArray_.id());
  // glVertexAttribPointer captures the buffer bound when it is called, so this binding must come
  // before both attribute setups.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                        reinterpret_cast<const void*>(offsetof(LineVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(LineVertex),
                        reinterpret_cast<const void*>(offsetof(LineVertex, color)));
  glBindVertexArray(0);
}

int LinePass::Draw(const SceneView& view, const std::vector<LineVertex>& triangles) {
  if (triangles.empty()) return 0;
  vertices_.Upload(std::span<const LineVertex>(triangles));
  // Lives until the function returns, so depth writes come back on after the draw; a later glClear
  // of the depth buffer needs them on.
  const BlendOverDepth state;

  program_.Use();
  Program::Set(viewProjection_, view.viewProjection);
  glBindVertexArray(vertexArray_.id());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(triangles.size()));
  glBindVertexArray(0);

  return 1;
}

}  // namespace engine::gl
