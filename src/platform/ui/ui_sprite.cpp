/*
 * Finds a sprite by its exact, case-sensitive name.
 */
#include "platform/ui/ui_sprite.h"

#include <array>

namespace engine {
namespace {

// Must keep the enumerators' order, since SpriteNamed casts the index it finds straight to
// UiSprite.
constexpr std::array<std::string_view, kUiSpriteCount> kNames = {
    "None", "RoundedPanel", "Circle", "Coin", "Star", "Heart", "ArrowLeft", "ArrowRight", "ArrowUp"};

}  // namespace

std::optional<UiSprite> SpriteNamed(std::string_view name) {
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<UiSprite>(i);
  }
  return std::nullopt;
}

}  // namespace engine
