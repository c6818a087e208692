#include "content/looks/bush_looks.h"

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtx/quaternion.hpp>

#include "content/looks/mesh_part.h"

namespace tt {
namespace {

using engine::Mesh;

// Overlapping balls of leaves: one high in the middle and a ring of lower ones around it.
constexpr glm::vec4 kClumps[] = {
    {0.0f, 0.38f, 0.0f, 0.62f},  {0.3f, 0.25f, 0.05f, 0.46f},  {-0.3f, 0.25f, -0.02f, 0.48f},
    {0.05f, 0.24f, 0.3f, 0.44f}, {-0.08f, 0.24f, -0.28f, 0.44f},
};

void AddLeaves(engine::GameObject& root, glm::vec4 dark, glm::vec4 light) {
  for (const glm::vec4& clump : kClumps) {
    const glm::vec3 centre(clump.x, clump.y, clump.z);
    AddPart(root, "Leaves", Mesh::Sphere, {centre, glm::vec3(clump.w, clump.w * 0.85f, clump.w), {}}, clump.w > 0.5f ? light : dark);
  }
}

// Small things stuck in the leaves, pointing out from the bush's middle.
template <class Place>
void AddAroundTheTop(int count, Place place) {
  for (int i = 0; i < count; ++i) {
    const float angle = glm::two_pi<float>() * (static_cast<float>(i) + 0.3f) / static_cast<float>(count);
    place(glm::vec3(std::sin(angle), 0, std::cos(angle)), i);
  }
}

}  // namespace

void BuildGoodBushLook(engine::GameObject& root) {
  AddLeaves(root, Rgb(40, 150, 55), Rgb(70, 190, 70));
  AddAroundTheTop(6, [&](glm::vec3 out, int i) {
    const float height = i % 2 == 0 ? 0.5f : 0.36f;
    AddPart(root, "Flower", Mesh::Sphere, {out * 0.36f + glm::vec3(0, height, 0), glm::vec3(0.11f), {}}, Rgb(255, 225, 60));
  });
}

void BuildBadBushLook(engine::GameObject& root) {
  AddLeaves(root, Rgb(70, 45, 85), Rgb(95, 60, 110));
  AddAroundTheTop(8, [&](glm::vec3 out, int i) {
    const float height = i % 2 == 0 ? 0.5f : 0.3f;
    // A cone points along its local +Y; lean it out from the middle and a little up.
    const glm::quat lean = glm::rotation(glm::vec3(0, 1, 0), glm::normalize(out + glm::vec3(0, 0.6f, 0)));
    AddPart(root, "Thorn", Mesh::Cone, {out * 0.4f + glm::vec3(0, height, 0), {0.08f, 0.22f, 0.08f}, lean}, Rgb(215, 40, 40));
  });
}

}  // namespace tt
