#include "content/looks/unit_models.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include <glm/common.hpp>

#include "content/looks/mesh_part.h"
#include "content/looks/stickman_rig.h"

namespace tt {
namespace {

using engine::Mesh;

constexpr glm::vec4 kSteel = Rgb(196, 204, 216);
constexpr glm::vec4 kGold = Rgb(255, 196, 40);
constexpr glm::vec4 kWhite = Rgb(250, 250, 255);

void CheckLevel(int level) {
  if (level < 0 || level >= kSoldierLevels) {
    throw std::invalid_argument("No soldier look for level " + std::to_string(level));
  }
}

// The bodies' scales of the rig: what soldiers collide with.
constexpr float kSoldierBodyScales[kSoldierLevels] = {1.00f, 1.15f, 1.30f, 1.45f, 1.62f, 1.80f};

// 0 for power 1, 1 for power 1000 and above.
float EnemyStrength(int powerLevel) {
  return std::clamp(std::log10(static_cast<float>(std::max(powerLevel, 1))) / 3.0f, 0.0f, 1.0f);
}

float EnemyBodyScale(int powerLevel) { return 1.1f * (1 + 1.5f * EnemyStrength(powerLevel)); }

}  // namespace

StickmanLook SoldierLook(int level) {
  CheckLevel(level);
  // Each level about a sixth taller than the one below, with the extras of the levels below
  // and one more: shoulder pads, a helmet, breastplate and belt, a shield and a glow, banners.
  constexpr float kGrowth[kSoldierLevels] = {1.00f, 1.18f, 1.38f, 1.60f, 1.84f, 2.10f};
  constexpr float kLimbs[kSoldierLevels] = {1.0f, 1.1f, 1.2f, 1.25f, 1.3f, 1.35f};
  constexpr glm::vec4 kBodies[kSoldierLevels] = {Rgb(50, 110, 240), Rgb(30, 180, 240), Rgb(40, 190, 100),
                                                 Rgb(150, 80, 235), Rgb(225, 232, 245), kGold};
  // Pads, helmet and shield of one metal.
  constexpr glm::vec4 kMetals[kSoldierLevels] = {kSteel, Rgb(235, 240, 250), kSteel, kSteel, kGold, kWhite};
  constexpr glm::vec4 kGlows[kSoldierLevels] = {kWhite, kWhite, kWhite, Rgb(205, 170, 255), Rgb(255, 225, 120),
                                                Rgb(255, 250, 215)};
  StickmanLook look;
  look.scale = kFigureMagnification * kGrowth[level];
  look.body = kBodies[level];
  look.head = level >= 2 ? kMetals[level] : kBodies[level];
  if (level == 5) look.head = Rgb(255, 240, 170);  // a pale gold helmet over the gold
  look.torso = level >= 2 ? Mesh::Box : Mesh::Capsule;
  look.limbThickness = kLimbs[level];
  if (level >= 1) look.shoulderPads = kMetals[level];
  if (level >= 2) look.belt = Rgb(110, 70, 40);
  if (level >= 3) {
    look.shield = kMetals[level];
    look.glow = kGlows[level];
  }
  look.banners = std::max(level - 3, 0);
  look.bannerCloth = level == 5 ? Rgb(230, 40, 60) : Rgb(40, 100, 235);
  return look;
}

StickmanLook EnemyLook(int powerLevel) {
  const float strength = EnemyStrength(powerLevel);
  const glm::vec4 red = glm::mix(Rgb(225, 45, 40), Rgb(105, 12, 22), strength);
  StickmanLook look;
  look.scale = kFigureMagnification * EnemyBodyScale(powerLevel);
  look.body = red;
  look.head = strength >= 0.55f ? Rgb(45, 20, 25) : red;  // a black helmet from power ~50
  look.torso = strength >= 0.33f ? Mesh::Box : Mesh::Capsule;
  look.limbThickness = 1.1f + 0.3f * strength;
  return look;
}

float SoldierBodyHeight(int level) {
  CheckLevel(level);
  return stickman::kHeight * kSoldierBodyScales[level];
}

float EnemyBodyHeight(int powerLevel) { return stickman::kHeight * EnemyBodyScale(powerLevel); }

StickmanRig BuildSoldierModel(engine::GameObject& root, int level) { return BuildStickman(root, SoldierLook(level)); }

StickmanRig BuildEnemyModel(engine::GameObject& root, int powerLevel, StickmanBones bones) {
  return BuildStickman(root, EnemyLook(powerLevel), bones);
}

}  // namespace tt
