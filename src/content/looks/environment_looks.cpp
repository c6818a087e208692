/*
 * Lays out the scenery around a road: one ground plane and a row of props along z, alternating
 * between the left and right sides. The variant picks a palette and the function that turns each
 * empty prop into a tree, cactus, dune or rock. Position, size, turn and kind all come from a
 * repeatable number sequence based on the prop's index, so building a variant twice gives the same
 * land.
 */
#include "content/looks/environment_looks.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "content/looks/mesh_part.h"
#include "platform/core/world.h"

namespace tt {
namespace {

using engine::Mesh;

constexpr float kGroundY = -0.3f;
constexpr float kFirstZ = -15;
constexpr float kLastZ = 125;
constexpr float kPropSpacing = 2.6f;  // along z, alternating sides

// A fixed, evenly spread sequence in [0, 1), so a variant always looks the same without
// touching the game's random stream.
float Spread(int index, float salt) {
  // The large factor leaves a scattered fraction, and different salts give one prop unrelated
  // values. Subtracting the floor also brings negatives into range: -0.25 becomes 0.75.
  const float value = std::sin(static_cast<float>(index) * 12.9898f + salt * 78.233f) * 43758.547f;
  return value - std::floor(value);
}

// The desert reuses the leaf colours for its cacti, the lighter one for the stem and the darker
// one for the arm.
struct Palette {
  glm::vec4 ground;
  glm::vec4 trunk;
  glm::vec4 leaves;
  glm::vec4 darkLeaves;
  glm::vec4 rock;
};

constexpr Palette kMeadow{Rgb(112, 186, 80), Rgb(120, 80, 45), Rgb(70, 160, 60), Rgb(40, 120, 65), Rgb(150, 150, 155)};
constexpr Palette kDesert{Rgb(236, 200, 130), Rgb(80, 150, 70), Rgb(95, 170, 80), Rgb(70, 140, 70), Rgb(200, 140, 95)};

// The returned object is empty and stands with its origin on the ground. Parts added to it are
// measured from the foot and inherit its size and turn.
engine::GameObject& AddProp(engine::GameObject& root, glm::vec3 foot, float size, float turn) {
  engine::GameObject& prop = root.world().CreateGameObject("Prop", &root.transform());
  prop.transform().SetLocalPosition(foot);
  prop.transform().SetLocalScale(glm::vec3(size));
  prop.transform().SetLocalEulerAngles({0, turn, 0});
  return prop;
}

void AddRock(engine::GameObject& prop, const Palette& palette) {
  // The sphere reaches 0.125 below the foot, so the rock looks sunk into the ground.
  AddPart(prop, "Rock", Mesh::Sphere, {{0, 0.15f, 0}, {0.9f, 0.55f, 0.7f}, {}}, palette.rock);
}

// For evenly spread kinds, about 40% are round trees, 35% pines and 25% rocks.
void AddMeadowProp(engine::GameObject& prop, const Palette& palette, float kind) {
  if (kind < 0.4f) {  // a round tree
    AddPart(prop, "Trunk", Mesh::Cylinder, {{0, 0.5f, 0}, {0.22f, 0.5f, 0.22f}, {}}, palette.trunk);
    AddPart(prop, "Crown", Mesh::Sphere, {{0, 1.45f, 0}, glm::vec3(1.35f), {}}, palette.leaves);
  } else if (kind < 0.75f) {  // a pine
    AddPart(prop, "Trunk", Mesh::Cylinder, {{0, 0.3f, 0}, {0.2f, 0.3f, 0.2f}, {}}, palette.trunk);
    AddPart(prop, "Crown", Mesh::Cone, {{0, 1.35f, 0}, {1.1f, 1.9f, 1.1f}, {}}, palette.darkLeaves);
  } else {
    AddRock(prop, palette);
  }
}

// The shares here are about 50% cacti, 20% dunes and 30% rocks.
void AddDesertProp(engine::GameObject& prop, const Palette& palette, float kind) {
  if (kind < 0.5f) {  // a cactus with one arm
    AddPart(prop, "Stem", Mesh::Capsule, {{0, 0.8f, 0}, {0.38f, 0.6f, 0.38f}, {}}, palette.leaves);
    AddPart(prop, "Arm", Mesh::Capsule, {{0.32f, 0.95f, 0}, {0.22f, 0.28f, 0.22f}, {}}, palette.darkLeaves);
  } else if (kind < 0.7f) {  // a low dune
    // Centred on the ground, so only the upper half shows, tinted slightly darker than the land to
    // stand out from it.
    AddPart(prop, "Dune", Mesh::Sphere, {{0, 0, 0}, {3.0f, 0.8f, 2.2f}, {}}, palette.ground * glm::vec4(0.92f, 0.9f, 0.88f, 1));
  } else {
    AddRock(prop, palette);
  }
}

}  // namespace

void BuildEnvironment(engine::GameObject& root, int variant) {
  // Checked before anything is created, so a bad variant leaves root untouched.
  if (variant < 0 || variant >= kEnvironmentVariants) {
    throw std::invalid_argument("No environment variant " + std::to_string(variant));
  }
  // Everything but variant 0 is desert, so raising kEnvironmentVariants alone would only add a
  // second desert.
  const bool meadow = variant == 0;
  const Palette& palette = meadow ? kMeadow : kDesert;
  // The Plane mesh is 10 x 10.
  AddPart(root, "Ground", Mesh::Plane,
          {{0, kGroundY, (kFirstZ + kLastZ) / 2}, {8, 1, (kLastZ - kFirstZ) / 10}, {}}, palette.ground);

  int index = 0;
  // The 140 units of length hold 54 props, 27 on each side.
  for (float z = kFirstZ; z < kLastZ; z += kPropSpacing, ++index) {
    const float side = index % 2 == 0 ? -1.0f : 1.0f;
    const float x = side * (6.3f + 4.7f * Spread(index, 1));
    const float size = 0.8f + 0.5f * Spread(index, 2);
    engine::GameObject& prop =
        AddProp(root, {x, kGroundY, z + 1.2f * Spread(index, 3)}, size, 360 * Spread(index, 4));
    const float kind = Spread(index, 5);
    if (meadow)
      AddMeadowProp(prop, palette, kind);
    else
      AddDesertProp(prop, palette, kind);
  }
}

}  // namespace tt
