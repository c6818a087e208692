#include "platform/render/gl/mesh_pass.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/render/mesh_detail.h"

namespace engine::gl {
namespace {

// Preceded by the version and a definition of SHADING: smooth across each triangle for round
// shapes; flat (the last corner's) for the box, whose three faces around a corner are mirrored
// per copy onto its corner nearest the eye.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in mat4 model;  // per copy, locations 2 to 5
layout(location = 6) in vec4 color;  // per copy
uniform mat4 viewProjection;
uniform vec3 eye;
uniform vec3 toLight;
uniform vec3 lightColor;
uniform vec3 ambient;
SHADING out vec3 litColor;
// Lit at the corners: the parts are a few dozen pixels across, and a software renderer's
// threads pay for every fragment's work.
void main() {
  mat3 m = mat3(model);
  // The cofactor matrix turns normals correctly under non-uniform scale, without an inverse.
  mat3 normals = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
#ifdef BOX
  // Which side of the box's middle the eye is on along each of its axes: the faces on that
  // side are the ones that can face it. A mirror of an odd number of axes turns the triangles
  // over, so then the corners are first swapped in y and z, itself such a mirror.
  vec3 side = step(vec3(0.0), (eye - model[3].xyz) * normals) * 2.0 - 1.0;
  vec3 corner = side.x * side.y * side.z < 0.0 ? position.xzy : position;
  vec3 local = side * corner;
  // Only a face's own corner lights it: the one axis it shares with the nearest corner.
  vec3 localNormal = side * step(vec3(0.0), corner);
#else
  vec3 local = position;
  vec3 localNormal = normal;
#endif
  gl_Position = viewProjection * (model * vec4(local, 1.0));
  float facing = max(dot(normalize(normals * localNormal), toLight), 0.0);
  litColor = min(color.rgb * (ambient + lightColor * facing), vec3(1.0));
}
)";

constexpr const char* kFragmentShader = R"(
SHADING in vec3 litColor;
out vec4 fragment;
void main() { fragment = vec4(litColor, 1.0); }
)";

std::string WithShading(const char* source, bool flat) {
  return std::string("#version 330 core\n") + (flat ? "#define BOX\n#define SHADING flat\n" : "#define SHADING smooth\n") +
         source;
}

constexpr int kTrianglesPerFlush = 49152;

}  // namespace

MeshPass::Shading::Shading(bool flat)
    : program(WithShading(kVertexShader, flat).c_str(), WithShading(kFragmentShader, flat).c_str()),
      viewProjection(program.Uniform("viewProjection")),
      eye(program.Uniform("eye")),
      toLight(program.Uniform("toLight")),
      lightColor(program.Uniform("lightColor")),
      ambient(program.Uniform("ambient")) {}

MeshPass::MeshPass() : shadings_{Shading(false), Shading(true)} {
  for (int shape = 0; shape < kMeshCount * kMeshDetailCount; ++shape) {
    const MeshGeometry geometry =
        BuildMeshGeometry(static_cast<Mesh>(shape / kMeshDetailCount), static_cast<MeshDetail>(shape % kMeshDetailCount));
    GpuMesh& mesh = meshes_[shape / kMeshDetailCount][shape % kMeshDetailCount];
    mesh.indexCount = static_cast<GLsizei>(geometry.indices.size());
    mesh.flat = geometry.flat;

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

    glBindBuffer(GL_ARRAY_BUFFER, copies_.id());
    for (int location = 2; location <= 6; ++location) {
      glEnableVertexAttribArray(location);
      glVertexAttribDivisor(location, 1);
    }
  }
  glBindVertexArray(0);
}

void MeshPass::PointCopiesAt(int first) {
  const auto at = [first](std::size_t offset) {
    return reinterpret_cast<const void*>(static_cast<std::size_t>(first) * sizeof(MeshInstance) + offset);
  };
  for (int column = 0; column < 4; ++column) {
    glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                          at(offsetof(MeshInstance, model) + column * sizeof(glm::vec4)));
  }
  glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance), at(offsetof(MeshInstance, color)));
}

int MeshPass::Draw(const SceneView& view, glm::ivec2 sceneSize, const Light& light,
                   const std::array<std::vector<MeshInstance>, kMeshCount>& instances) {
  // Each shape's copies into one run: the fine ones from its front, the coarse from its back.
  const MeshDetailChooser chooser(view.viewProjection, sceneSize.y);
  std::size_t total = 0;
  for (const std::vector<MeshInstance>& copies : instances) total += copies.size();
  if (ordered_.size() < total) ordered_.resize(total);
  int first = 0;
  for (int kind = 0; kind < kMeshCount; ++kind) {
    const std::vector<MeshInstance>& copies = instances[kind];
    const int count = static_cast<int>(copies.size());
    int fine = first;
    int coarse = first + count;
    for (const MeshInstance& copy : copies) {
      const bool isCoarse = chooser.For(static_cast<Mesh>(kind), copy.model) == MeshDetail::Coarse;
      ordered_[isCoarse ? --coarse : fine++] = copy;
    }
    groups_[kind][static_cast<int>(MeshDetail::Fine)] = {first, fine - first};
    groups_[kind][static_cast<int>(MeshDetail::Coarse)] = {coarse, first + count - coarse};
    first += count;
  }

  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glCullFace(GL_BACK);
  // The meshes wind clockwise seen from outside: this world is left-handed.
  glFrontFace(GL_CW);

  copies_.Upload(std::span<const MeshInstance>(ordered_.data(), total));
  glBindBuffer(GL_ARRAY_BUFFER, copies_.id());
  int calls = 0;
  for (const bool flat : {false, true}) {
    const Shading& shading = shadings_[flat ? 1 : 0];
    shading.program.Use();
    Program::Set(shading.viewProjection, view.viewProjection);
    Program::Set(shading.eye, view.eye);
    Program::Set(shading.toLight, -glm::normalize(light.direction));
    Program::Set(shading.lightColor, light.color);
    Program::Set(shading.ambient, light.ambient);
    for (int shape = 0; shape < kMeshCount * kMeshDetailCount; ++shape) {
      const Group group = groups_[shape / kMeshDetailCount][shape % kMeshDetailCount];
      const GpuMesh& mesh = meshes_[shape / kMeshDetailCount][shape % kMeshDetailCount];
      if (mesh.flat == flat) calls += DrawGroup(mesh, group);
    }
  }
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
  return calls;
}

int MeshPass::DrawGroup(const GpuMesh& mesh, Group group) {
  int calls = 0;
  glBindVertexArray(mesh.vertexArray.id());
  const int perDraw = std::max(kTrianglesPerFlush / (mesh.indexCount / 3), 1);
  for (int done = 0; done < group.count; done += perDraw) {
    PointCopiesAt(group.first + done);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr, std::min(perDraw, group.count - done));
    // A software renderer bins what it is given and rasterises it on its threads only when
    // flushed: a flush every some ten thousand triangles lets them draw while the rest is binned,
    // and each flush wakes them all, so not more often.
    glFlush();
    ++calls;
  }
  return calls;
}

}  // namespace engine::gl
