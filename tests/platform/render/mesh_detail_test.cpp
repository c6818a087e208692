#include "platform/render/mesh_detail.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

// A camera at the origin looking along +Z with a 60 degree view, into a scene 960 pixels tall:
// at distance d a length L shows L / d * 960 / (2 tan 30°) ≈ 831 L / d pixels.
glm::mat4 ViewProjection() {
  return glm::perspective(glm::radians(60.0f), 540.0f / 960.0f, 0.1f, 100.0f) *
         glm::lookAt(glm::vec3(0), glm::vec3(0, 0, 1), glm::vec3(0, 1, 0));
}

glm::mat4 Placed(glm::vec3 position, glm::vec3 scale) { return glm::scale(glm::translate(glm::mat4(1), position), scale); }

TEST(MeshDetail, RoundCopiesGoCoarseBelowTheirPixelSize) {
  struct Case {
    const char* what;
    Mesh mesh;
    glm::mat4 model;
    int sceneHeight;
    MeshDetail want;
  };
  const Case cases[] = {
      {"a soldier's head, 14 px", Mesh::Sphere, Placed({0, 0, 8}, glm::vec3(0.13f)), 960, MeshDetail::Coarse},
      {"a tree's crown, 60 px", Mesh::Sphere, Placed({1, 0, 8}, glm::vec3(0.6f)), 960, MeshDetail::Fine},
      {"just under the limit", Mesh::Sphere, Placed({0, 0, 10}, glm::vec3(0.28f)), 960, MeshDetail::Coarse},
      {"just over it", Mesh::Sphere, Placed({0, 0, 10}, glm::vec3(0.3f)), 960, MeshDetail::Fine},
      {"the same, drawn at half the pixels", Mesh::Sphere, Placed({0, 0, 10}, glm::vec3(0.3f)), 480, MeshDetail::Coarse},
      // A capsule is twice as tall as it is wide: its height counts.
      {"a torso, tall and thin", Mesh::Capsule, Placed({0, 0, 10}, {0.1f, 0.2f, 0.1f}), 960, MeshDetail::Fine},
      {"a small cylinder", Mesh::Cylinder, Placed({0, 0, 10}, glm::vec3(0.1f)), 960, MeshDetail::Coarse},
      {"a small cone", Mesh::Cone, Placed({0, 0, 10}, glm::vec3(0.1f)), 960, MeshDetail::Coarse},
      {"a box has one detail", Mesh::Box, Placed({0, 0, 50}, glm::vec3(0.01f)), 960, MeshDetail::Fine},
      {"behind the eye, it may still reach into view", Mesh::Sphere, Placed({0, 0, -0.5f}, glm::vec3(0.01f)), 960,
       MeshDetail::Fine},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MeshDetailChooser(ViewProjection(), c.sceneHeight).For(c.mesh, c.model), c.want) << c.what;
  }
}

}  // namespace
}  // namespace engine
