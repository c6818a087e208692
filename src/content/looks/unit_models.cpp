#include "content/looks/unit_models.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/common.hpp>

#include "content/looks/mesh_part.h"

namespace tt {
namespace {

using engine::Mesh;

constexpr glm::vec4 kSteel = Rgb(196, 204, 216);
constexpr glm::vec4 kGold = Rgb(255, 196, 40);

}  // namespace

StickmanLook SoldierLook(int level) {
  if (level < 0 || level >= kSoldierLevels) {
    throw std::invalid_argument("No soldier look for level " + std::to_string(level));
  }
  const StickmanLook looks[kSoldierLevels] = {
      {1.00f, Rgb(50, 110, 240), Rgb(50, 110, 240), Mesh::Capsule, 1.0f, std::nullopt},
      {1.15f, Rgb(30, 180, 240), Rgb(30, 180, 240), Mesh::Capsule, 1.1f, std::nullopt},
      {1.30f, Rgb(40, 190, 100), Rgb(40, 190, 100), Mesh::Box, 1.2f, std::nullopt},
      {1.45f, Rgb(150, 80, 235), kSteel, Mesh::Box, 1.25f, std::nullopt},
      {1.62f, Rgb(225, 232, 245), kGold, Mesh::Box, 1.3f, kGold},
      {1.80f, kGold, Rgb(255, 240, 170), Mesh::Box, 1.35f, Rgb(250, 250, 255)},
  };
  return looks[level];
}

StickmanLook EnemyLook(int powerLevel) {
  // 0 for power 1, 1 for power 1000 and above.
  const float strength = std::clamp(std::log10(static_cast<float>(std::max(powerLevel, 1))) / 3.0f, 0.0f, 1.0f);
  const glm::vec4 red = glm::mix(Rgb(225, 45, 40), Rgb(105, 12, 22), strength);
  StickmanLook look;
  look.scale = 1.1f * (1 + 1.5f * strength);
  look.body = red;
  look.head = strength >= 0.55f ? Rgb(45, 20, 25) : red;  // a black helmet from power ~50
  look.torso = strength >= 0.33f ? Mesh::Box : Mesh::Capsule;
  look.limbThickness = 1.1f + 0.3f * strength;
  return look;
}

StickmanRig BuildSoldierModel(engine::GameObject& root, int level) { return BuildStickman(root, SoldierLook(level)); }

StickmanRig BuildEnemyModel(engine::GameObject& root, int powerLevel) {
  return BuildStickman(root, EnemyLook(powerLevel));
}

}  // namespace tt
