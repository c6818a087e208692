/*
 * Draws each frame's copies of the built-in meshes, lit at the corners, from static vertex buffers
 * and one buffer texture of per-copy data. The constructor builds a shader pair for each MeshTurn
 * and, for each shape and detail, buffers that hold several copies end to end. Draw sorts the
 * copies into ordered_, notes each run in groups_, uploads the lot once, then goes through the
 * programs and passes each mesh to DrawGroup under the program of its own turn. DrawGroup splits a
 * run into whole batches and a remainder, moving firstCopy so that the shader finds the right
 * texels.
 */
#include "platform/render/gl/mesh_pass.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "platform/render/mesh_detail.h"

namespace engine::gl {
namespace {

// Preceded by the version, a definition of SHADING (smooth across each triangle for round
// shapes, flat, the last corner's, for the box) and one of the shape's MeshTurn, if any.
constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in float copyInBatch;  // which of the batch's copies this corner is of
// Per copy five texels: the model matrix's columns, then the colour.
uniform samplerBuffer copies;
uniform int firstCopy;
uniform int copiesPerBatch;
uniform mat4 viewProjection;
uniform vec3 eye;
uniform vec3 toLight;
uniform vec3 lightColor;
uniform vec3 ambient;
SHADING out vec3 litColor;
// Lit at the corners: the parts are a few dozen pixels across, and a software renderer's
// threads pay for every fragment's work.
void main() {
  int copy = (firstCopy + gl_InstanceID * copiesPerBatch + int(copyInBatch)) * 5;
  mat4 model = mat4(texelFetch(copies, copy), texelFetch(copies, copy + 1), texelFetch(copies, copy + 2),
                    texelFetch(copies, copy + 3));
  vec4 color = texelFetch(copies, copy + 4);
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
#elif defined(HALF_SPHERE) || defined(HALF_CAPSULE)
  // The eye in the copy's own space, where the model's inverse, the cofactors over the
  // determinant, takes it: under any scale what faces it there faces it in the world. Leaving
  // out the determinant's sign, a mirrored copy shows the half that its mirror turns towards
  // the eye, as the whole shape would.
  vec3 toEye = (eye - model[3].xyz) * normals;
#ifdef HALF_SPHERE
  vec3 forward = dot(toEye, toEye) > 0.0 ? normalize(toEye) : vec3(0.0, 1.0, 0.0);
  vec3 across = normalize(cross(forward, abs(forward.y) < 0.9 ? vec3(0.0, 1.0, 0.0) : vec3(1.0, 0.0, 0.0)));
  mat3 turn = mat3(across, forward, cross(across, forward));
#else
  vec2 ahead = dot(toEye.xz, toEye.xz) > 0.0 ? normalize(toEye.xz) : vec2(1.0, 0.0);
  // Upside down, a half turn about X, which keeps the half towards +X.
  mat3 flip = toEye.y < 0.0 ? mat3(1.0, 0.0, 0.0, 0.0, -1.0, 0.0, 0.0, 0.0, -1.0) : mat3(1.0);
  mat3 turn = mat3(vec3(ahead.x, 0.0, ahead.y), vec3(0.0, 1.0, 0.0), vec3(-ahead.y, 0.0, ahead.x)) * flip;
#endif
  // Rotations, so the triangles keep their turn.
  vec3 local = turn * position;
  vec3 localNormal = turn * normal;
#else
  vec3 local = position;
  vec3 localNormal = normal;
#endif
  gl_Position = viewProjection * (model * vec4(local, 1.0));
  float facing = max(dot(normalize(normals * localNormal), toLight), 0.0);
  litColor = min(color.rgb * (ambient + lightColor * facing), vec3(1.0));
}
)";

// SHADING expands to the same qualifier as in the vertex shader, so both stages agree on how
// litColor is interpolated. Alpha is a plain 1, as this pass draws with blending off.
constexpr const char* kFragmentShader = R"(
SHADING in vec3 litColor;
out vec4 fragment;
void main() { fragment = vec4(litColor, 1.0); }
)";

// Puts the lines a shader needs ahead of its body. Both stages must be given the same turn, or
// their SHADING qualifiers would differ.
std::string WithShading(const char* source, MeshTurn turn) {
  // Indexed by the turn's numeric value, so the entries must keep the order of MeshTurn.
  static constexpr const char* kTurnDefines[kMeshTurnCount] = {"", "#define BOX\n", "#define HALF_SPHERE\n",
                                                               "#define HALF_CAPSULE\n"};
  // GLSL accepts nothing but comments and white space ahead of #version, which is why the bodies
  // leave it out and the defines come after it.
  return std::string("#version 330 core\n") + kTurnDefines[static_cast<int>(turn)] +
         (turn == MeshTurn::MirroredBox ? "#define SHADING flat\n" : "#define SHADING smooth\n") + source;
}

// Divided by a shape's triangles to get the copies drawn between two flushes in DrawGroup.
constexpr int kTrianglesPerFlush = 49152;

// A software renderer pays a fixed setup for every instance it draws, more than a small
// shape's own corners cost, so each instance is a batch of copies of the shape, each corner
// telling which copy it belongs to, filled up to about this many corners.
constexpr int kCornersPerBatch = 512;
// Instances reach the shader byte for byte: four vec4 columns and a vec4 colour, 5 * 16 = 80
// bytes. A field added or moved in MeshInstance has to be matched by the texel offsets in the
// shader.
constexpr int kTexelsPerCopy = sizeof(MeshInstance) / sizeof(glm::vec4);
static_assert(kTexelsPerCopy == 5, "the vertex shader reads a copy as five texels");

// The copy number is kept as a float to go in as an ordinary float attribute; whole numbers this
// small are exact, and the shader turns it back with int().
struct BatchVertex {
  glm::vec3 position;
  glm::vec3 normal;
  float copy;
};

}  // namespace

// The locations are looked up in the linked program, so program has to stay the first member
// declared. A turn whose shader makes no use of eye can get -1 for it, which the glUniform calls
// ignore.
MeshPass::Shading::Shading(MeshTurn turn)
    : program(WithShading(kVertexShader, turn).c_str(), WithShading(kFragmentShader, turn).c_str()),
      viewProjection(program.Uniform("viewProjection")),
      eye(program.Uniform("eye")),
      toLight(program.Uniform("toLight")),
      lightColor(program.Uniform("lightColor")),
      ambient(program.Uniform("ambient")),
      firstCopy(program.Uniform("firstCopy")),
      copiesPerBatch(program.Uniform("copiesPerBatch")) {
  // Set writes to the program in use, hence Use first. The sampler's unit is stored in the
  // program, so setting it once here is enough.
  program.Use();
  Program::Set(program.Uniform("copies"), kCopiesUnit);
}

// The Shadings are constructed directly in the array, since a Program cannot be copied, and in the
// order of MeshTurn, by whose value Draw picks them.
MeshPass::MeshPass()
    : shadings_{Shading(MeshTurn::None), Shading(MeshTurn::MirroredBox), Shading(MeshTurn::HalfSphere),
                Shading(MeshTurn::HalfCapsule)} {
  std::vector<BatchVertex> vertices;
  std::vector<std::uint16_t> indices;
  // One index runs over both shape and detail: the quotient is the mesh, the remainder the detail.
  // With two details, 5 is mesh 2 at detail 1.
  for (int shape = 0; shape < kMeshCount * kMeshDetailCount; ++shape) {
    const MeshGeometry geometry =
        BuildMeshGeometry(static_cast<Mesh>(shape / kMeshDetailCount), static_cast<MeshDetail>(shape % kMeshDetailCount));
    GpuMesh& mesh = meshes_[shape / kMeshDetailCount][shape % kMeshDetailCount];
    const int corners = static_cast<int>(geometry.vertices.size());
    mesh.indexCount = static_cast<GLsizei>(geometry.indices.size());
    // A shape of 24 corners gets 512 / 24 = 21 copies, 504 corners; one of 600 would get 0 and is
    // raised to a single copy. The geometry must have at least one corner.
    mesh.copiesPerBatch = std::max(kCornersPerBatch / corners, 1);
    mesh.turn = geometry.turn;

    vertices.clear();
    indices.clear();
    // Copies are laid out whole, one after another, in both arrays. DrawGroup relies on this when
    // it draws only the first few copies of a batch by shortening the index count.
    for (int copy = 0; copy < mesh.copiesPerBatch; ++copy) {
      for (const MeshVertex& vertex : geometry.vertices) {
        vertices.push_back({vertex.position, vertex.normal, static_cast<float>(copy)});
      }
      for (const std::uint16_t index : geometry.indices) {
        // Each copy's indices move past the corners of those before it: index 5 of copy 2 of a
        // 24-corner shape becomes 53. A batch has at most 512 corners unless it is a single copy,
        // so the sum fits 16 bits.
        indices.push_back(static_cast<std::uint16_t>(index + copy * corners));
      }
    }
    // Bound before the rest, so that the attribute pointers and the index buffer below are
    // recorded in this mesh's vertex array.
    glBindVertexArray(mesh.vertexArray.id());
    glBindBuffer(GL_ARRAY_BUFFER, mesh.vertices.id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(BatchVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                          reinterpret_cast<const void*>(offsetof(BatchVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                          reinterpret_cast<const void*>(offsetof(BatchVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 1, GL_FLOAT, GL_FALSE, sizeof(BatchVertex),
                          reinterpret_cast<const void*>(offsetof(BatchVertex, copy)));
    // The index buffer binding belongs to the vertex array, unlike that of GL_ARRAY_BUFFER, so
    // this must come while the mesh's array is bound.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices.id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(std::uint16_t)),
                 indices.data(), GL_STATIC_DRAW);
  }
  // Unbound so that a later index buffer binding cannot change the last mesh's array.
  glBindVertexArray(0);
}

int MeshPass::Draw(const SceneView& view, glm::ivec2 sceneSize, const Light& light,
                   const std::array<std::vector<MeshInstance>, kMeshCount>& instances) {
  // Each shape's copies into one run: the fine ones from its front, the coarse from its back.
  const MeshDetailChooser chooser(view.viewProjection, sceneSize.y);
  std::size_t total = 0;
  for (const std::vector<MeshInstance>& copies : instances) total += copies.size();
  // The vector may stay longer than this frame needs, so total, not its size, says how much of it
  // is valid.
  if (ordered_.size() < total) ordered_.resize(total);
  int first = 0;
  for (int kind = 0; kind < kMeshCount; ++kind) {
    const std::vector<MeshInstance>& copies = instances[kind];
    const int count = static_cast<int>(copies.size());
    int fine = first;
    int coarse = first + count;
    // Fills the shape's run from both ends. With first = 10 and copies fine, coarse, fine, coarse,
    // they go to 10, 13, 11 and 12, giving the groups {10, 2} and {12, 2}. The coarse ones end up
    // in reverse, which does not matter to opaque, depth-tested shapes.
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

  // Only the first total entries are sent; what lies beyond them is left from a busier frame.
  copies_.Upload(std::span<const MeshInstance>(ordered_.data(), total));
  // Attached again after the upload, which gave the buffer fresh storage.
  glActiveTexture(GL_TEXTURE0 + kCopiesUnit);
  glBindTexture(GL_TEXTURE_BUFFER, copiesTexture_.id());
  glTexBuffer(GL_TEXTURE_BUFFER, GL_RGBA32F, copies_.id());
  // Back to unit 0, since UiPass::UploadAtlas, for one, binds its texture to whichever unit is
  // active.
  glActiveTexture(GL_TEXTURE0);
  int calls = 0;
  // Turns are the outer loop so that each program is bound and given its uniforms once per frame,
  // however many shapes share it.
  for (int turn = 0; turn < kMeshTurnCount; ++turn) {
    const Shading& shading = shadings_[turn];
    shading.program.Use();
    Program::Set(shading.viewProjection, view.viewProjection);
    Program::Set(shading.eye, view.eye);
    // The shader wants the way towards the light, so the direction is reversed. It must not be
    // zero, as it could not be normalized.
    Program::Set(shading.toLight, -glm::normalize(light.direction));
    Program::Set(shading.lightColor, light.color);
    Program::Set(shading.ambient, light.ambient);
    for (int shape = 0; shape < kMeshCount * kMeshDetailCount; ++shape) {
      const Group group = groups_[shape / kMeshDetailCount][shape % kMeshDetailCount];
      const GpuMesh& mesh = meshes_[shape / kMeshDetailCount][shape % kMeshDetailCount];
      if (mesh.turn == static_cast<MeshTurn>(turn)) calls += DrawGroup(shading, mesh, group);
    }
  }
  glBindVertexArray(0);
  glDisable(GL_CULL_FACE);
  return calls;
}

// Needs shading's program to be in use already, as Draw sees to. An empty group returns before
// anything is bound.
int MeshPass::DrawGroup(const Shading& shading, const GpuMesh& mesh, Group group) {
  if (group.count == 0) return 0;
  int calls = 0;
  glBindVertexArray(mesh.vertexArray.id());
  Program::Set(shading.copiesPerBatch, mesh.copiesPerBatch);
  // At 12 triangles a shape this is 49152 / 12 = 4096 copies; a shape with more triangles than the
  // limit still goes one copy at a time, so the loop always advances.
  const int perFlush = std::max(kTrianglesPerFlush / (mesh.indexCount / 3), 1);
  for (int done = 0; done < group.count; done += perFlush) {
    const int copies = std::min(perFlush, group.count - done);
    // The copies per flush need not be a multiple of the batch, so each flush can have a
    // remainder. With 21 to a batch, 5000 copies of that 12-triangle shape go as 195 batches and 1
    // copy, then 43 batches and 1 copy: four calls.
    const int batches = copies / mesh.copiesPerBatch;
    const int rest = copies % mesh.copiesPerBatch;
    Program::Set(shading.firstCopy, group.first + done);
    if (batches > 0) {
      // Each instance is one batch, so gl_InstanceID * copiesPerBatch is the number of copies
      // before it.
      glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount * mesh.copiesPerBatch, GL_UNSIGNED_SHORT, nullptr, batches);
      ++calls;
    }
    // The last few copies are the first corners of one batch.
    if (rest > 0) {
      // This call is not instanced and gl_InstanceID is 0, so firstCopy itself has to skip the
      // batches already drawn.
      Program::Set(shading.firstCopy, group.first + done + batches * mesh.copiesPerBatch);
      glDrawElements(GL_TRIANGLES, mesh.indexCount * rest, GL_UNSIGNED_SHORT, nullptr);
      ++calls;
    }
    // A software renderer bins what it is given and rasterises it on its threads only when
    // flushed: a flush every some ten thousand triangles lets them draw while the rest is binned,
    // and each flush wakes them all, so not more often.
    glFlush();
  }
  return calls;
}

}  // namespace engine::gl
