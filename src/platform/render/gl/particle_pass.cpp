/*
 * Draws all particles as quads turned to the camera, with one instanced call. The constructor
 * records two sources in the vertex array: the shared quad corners, read per vertex, and
 * instances_, read per particle. Draw then only has to refill instances_ and set the camera's
 * uniforms.
 */
#include "platform/render/gl/particle_pass.h"

#include "platform/render/gl/blend_over_depth.h"

#include <cstddef>

namespace engine::gl {
namespace {

// Corners run from -1 to 1, so half the size scales them: a particle of size 2 reaches 1 unit to
// each side of its centre.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 corner;
layout(location = 1) in vec4 placement;  // per particle: position, size across
layout(location = 2) in vec4 color;      // per particle
uniform mat4 viewProjection;
uniform vec3 cameraRight;
uniform vec3 cameraUp;
out vec2 offset;
out vec4 particleColor;
void main() {
  vec3 world = placement.xyz + (cameraRight * corner.x + cameraUp * corner.y) * (placement.w * 0.5);
  gl_Position = viewProjection * vec4(world, 1.0);
  offset = corner;
  particleColor = color;
}
)";

// Full strength out to 0.6 of the radius, half at 0.8 and nothing from 1.0 on, so the quad's
// corners, at about 1.41, are discarded.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 offset;
in vec4 particleColor;
out vec4 fragment;
void main() {
  float edge = 1.0 - smoothstep(0.6, 1.0, length(offset));
  if (edge <= 0.0) discard;
  fragment = vec4(particleColor.rgb, particleColor.a * edge);
}
)";

}  // namespace

ParticlePass::ParticlePass()
    : program_(kVertexShader, kFragmentShader),
      viewProjection_(program_.Uniform("viewProjection")),
      cameraRight_(program_.Uniform("cameraRight")),
      cameraUp_(program_.Uniform("cameraUp")) {
  glBindVertexArray(vertexArray_.id());
  corners_.Attach(0);
  // Attach left the corner buffer bound, and a pointer call records the buffer bound at the time.
  glBindBuffer(GL_ARRAY_BUFFER, instances_.id());
  glEnableVertexAttribArray(1);
  // Four floats from position on, so the size must directly follow it in ParticleInstance.
  glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                        reinterpret_cast<const void*>(offsetof(ParticleInstance, position)));
  glVertexAttribDivisor(1, 1);
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(ParticleInstance),
                        reinterpret_cast<const void*>(offsetof(ParticleInstance, color)));
  glVertexAttribDivisor(2, 1);
  glBindVertexArray(0);
}

int ParticlePass::Draw(const SceneView& view, const std::vector<ParticleInstance>& particles) {
  if (particles.empty()) return 0;
  instances_.Upload(std::span<const ParticleInstance>(particles));
  // Named so that it lives until Draw returns; a temporary would be gone before the draw.
  const BlendOverDepth state;

  program_.Use();
  Program::Set(viewProjection_, view.viewProjection);
  Program::Set(cameraRight_, view.right);
  Program::Set(cameraUp_, view.up);
  glBindVertexArray(vertexArray_.id());
  glDrawArraysInstanced(GL_TRIANGLES, 0, QuadCorners::kVertexCount, static_cast<GLsizei>(particles.size()));
  glBindVertexArray(0);

  return 1;
}

}  // namespace engine::gl
