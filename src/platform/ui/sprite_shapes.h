#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/ui_sprite.h"

namespace engine {

// Side of every procedural sprite in atlas pixels, and the corner radius of the rounded
// panel inside it: large enough to stay sharp on a 1080 x 1920 screen.
inline constexpr int kSpritePixels = 128;
inline constexpr int kPanelBorderPixels = 48;

// Draws a sprite with anti-aliased signed distances: size x size RGBA pixels, rows top to
// bottom, straight (not premultiplied) alpha.
std::vector<std::uint8_t> RasterizeSprite(UiSprite sprite, int size);

}  // namespace engine
