#include "level/coin_pops.h"

#include <cmath>

#include "ui/gameplay_menu_panel.h"

namespace tt {
namespace {

// Successive coins turn by the golden angle, so any number of them covers the disc evenly.
constexpr float kGoldenAngle = 2.39996323f;  // radians
constexpr int kCoinsPerPop = 5;

}  // namespace

void PopCoinsAround(glm::vec3 center, int count, float radius) {
  if (count <= 0) return;
  GameplayMenuPanel* hud = GameplayMenuPanel::instance();
  if (!hud) return;
  for (int i = 0; i < count; ++i) {
    const float distance = radius * std::sqrt((static_cast<float>(i) + 0.5f) / static_cast<float>(count));
    const float angle = kGoldenAngle * static_cast<float>(i);
    hud->AddCoinOnPosition(center + glm::vec3(distance * std::cos(angle), 0, distance * std::sin(angle)), 0);
  }
}

void PopCoinsForPayment(glm::vec3 center, int coins) {
  if (coins >= kCoinsPerPop) PopCoinsAround(center, coins / kCoinsPerPop, 1);
}

}  // namespace tt
