/*
 * Draws every shadow as a flat quad on the ground, darkened towards its middle, in one instanced
 * call. The vertex array set up in the constructor pairs the shared corners with instances_, which
 * Draw refills before drawing.
 */
#include "platform/render/gl/shadow_pass.h"

#include "platform/render/gl/blend_over_depth.h"

namespace engine::gl {
namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 corner;
layout(location = 1) in vec4 placement;  // per disc: x, z, radius, opacity
uniform mat4 viewProjection;
out vec2 offset;
out float opacity;
void main() {
  // A hair above the ground, so the disc never fights a ground plane at y = 0.
  vec3 world = vec3(placement.x + corner.x * placement.z, 0.01, placement.y + corner.y * placement.z);
  gl_Position = viewProjection * vec4(world, 1.0);
  offset = corner;
  opacity = placement.w;
}
)";

// Full opacity out to 0.35 of the radius, half at 0.675 and none from the rim on, so the quad's
// corners blend in as nothing.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 offset;
in float opacity;
out vec4 fragment;
void main() {
  float edge = 1.0 - smoothstep(0.35, 1.0, length(offset));
  fragment = vec4(0.0, 0.0, 0.0, opacity * edge);
}
)";

}  // namespace

ShadowPass::ShadowPass()
    : program_(kVertexShader, kFragmentShader), viewProjection_(program_.Uniform("viewProjection")) {
  glBindVertexArray(vertexArray_.id());
  corners_.Attach(0);
  glBindBuffer(GL_ARRAY_BUFFER, instances_.id());
  glEnableVertexAttribArray(1);
  // The whole instance is read as one vec4, so ShadowInstance must begin with x, z, radius and
  // opacity as floats, in that order.
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ShadowInstance), nullptr);
  glVertexAttribDivisor(1, 1);
  glBindVertexArray(0);
}

int ShadowPass::Draw(const SceneView& view, const std::vector<ShadowInstance>& shadows) {
  if (shadows.empty()) return 0;
  instances_.Upload(std::span<const ShadowInstance>(shadows));
  const BlendOverDepth state;
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Negative values pull the discs' depth towards the viewer, helping the small lift in the shader
  // where depth is coarse.
  glPolygonOffset(-1, -1);

  program_.Use();
  Program::Set(viewProjection_, view.viewProjection);
  glBindVertexArray(vertexArray_.id());
  glDrawArraysInstanced(GL_TRIANGLES, 0, QuadCorners::kVertexCount, static_cast<GLsizei>(shadows.size()));
  glBindVertexArray(0);

  glDisable(GL_POLYGON_OFFSET_FILL);
  return 1;
}

}  // namespace engine::gl
