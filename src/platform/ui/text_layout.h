#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/ui/font_cache.h"
#include "platform/ui/sprite_sheet.h"
#include "platform/ui/ui_geometry.h"

namespace engine {

enum class TextAnchor : std::uint8_t {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct TextStyle {
  float fontSize = 36;  // canvas units
  TextAnchor alignment = TextAnchor::UpperLeft;
  // With rich text, <sprite name="Coin"> (any UiSprite name) is drawn inline.
  bool richText = true;
};

// One quad of laid-out text, in the text's own space (canvas units, y up).
struct TextPiece {
  UiRect rect;
  AtlasRect region;
  bool sprite = false;  // an inline sprite keeps its own colours
};

// Lays out `text` inside `rect`: lines broken at "\n" only (no wrapping), each aligned on
// its own, the block of lines aligned as a whole. Glyphs come from the font at `pixelSize`
// pixels and are scaled back to `style.fontSize` units, so text is sharp at the size it is
// shown at. An inline sprite is a square as tall as the line. Replaces the pieces in `out`.
void LayOutText(std::string_view text, const TextStyle& style, const UiRect& rect, int pixelSize, FontCache& fonts,
                const SpriteSheet& sprites, std::vector<TextPiece>& out);

}  // namespace engine
