#include "platform/render/gl/mesh_pass.h"

#include <cstddef>

namespace engine::gl {
namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in mat4 model;  // per copy, locations 2 to 5
layout(location = 6) in vec4 color;  // per copy
uniform mat4 viewProjection;
out vec3 worldNormal;
out vec3 baseColor;
void main() {
  gl_Position = viewProjection * (model * vec4(position, 1.0));
  // The cofactor matrix turns normals correctly under non-uniform scale, without an inverse.
  mat3 m = mat3(model);
  worldNormal = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1])) * normal;
  baseColor = color.rgb;
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec3 worldNormal;
in vec3 baseColor;
uniform vec3 toLight;
uniform vec3 lightColor;
uniform vec3 ambient;
out vec4 fragment;
void main() {
  float facing = max(dot(normalize(worldNormal), toLight), 0.0);
  fragment = vec4(min(baseColor * (ambient + lightColor * facing), vec3(1.0)), 1.0);
}
)";

}  // namespace

MeshPass::MeshPass()
    : program_(kVertexShader, kFragmentShader),
      viewProjection_(program_.Uniform("viewProjection")),
      toLight_(program_.Uniform("toLight")),
      lightColor_(program_.Uniform("lightColor")),
      ambient_(program_.Uniform("ambient")) {
  for (int kind = 0; kind < kMeshCount; ++kind) {
    const MeshGeometry geometry = BuildMeshGeometry(static_cast<Mesh>(kind));
    GpuMesh& mesh = meshes_[kind];
    mesh.indexCount = static_cast<GLsizei>(geometry.indices.size());

    glBindVertexArray(mesh.vertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.vertices.size() * sizeof(MeshVertex)),
                 geometry.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint16_t)),
                 geometry.indices.data(), GL_STATIC_DRAW);

    glBindBuffer(GL_ARRAY_BUFFER, mesh.instances.id());
    for (int column = 0; column < 4; ++column) {
      glEnableVertexAttribArray(2 + column);
      glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                            reinterpret_cast<const void*>(offsetof(MeshInstance, model) + column * sizeof(glm::vec4)));
      glVertexAttribDivisor(2 + column, 1);
    }
    glEnableVertexAttribArray(6);
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          reinterpret_cast<const void*>(offsetof(MeshInstance, color)));
    glVertexAttribDivisor(6, 1);
  }
  glBindVertexArray(0);
}

int MeshPass::Draw(const SceneView& view, const Light& light,
                   const std::array<std::vector<MeshInstance>, kMeshCount>& instances) {
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // The meshes wind clockwise seen from outside: this world is left-handed.
  glFrontFace(GL_CW);

  program_.Use();
  Program::Set(viewProjection_, view.viewProjection);
  Program::Set(toLight_, -glm::normalize(light.direction));
  Program::Set(lightColor_, light.color);
  Program::Set(ambient_, light.ambient);

  int calls = 0;
  for (int kind = 0; kind < kMeshCount; ++kind) {
    const std::vector<MeshInstance>& copies = instances[kind];
    if (copies.empty()) continue;
    GpuMesh& mesh = meshes_[kind];
    mesh.instances.Upload(std::span<const MeshInstance>(copies));
    glBindVertexArray(mesh.vertexArray.id());
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(copies.size()));
    ++calls;
  }
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
  return calls;
}

}  // namespace engine::gl
