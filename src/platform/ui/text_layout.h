#pragma once

#include <cstdint>
#include <string>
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
  // With rich text, <sprite name="Coin"> (any UiSprite name) is drawn inline, and the text
  // between <link="Id"> and </link> is a link with that id.
  bool richText = true;
};

// One quad of laid-out text, in the text's own space (canvas units, y up).
struct TextPiece {
  UiRect rect;
  AtlasRect region;
  bool sprite = false;  // an inline sprite keeps its own colours
  bool link = false;    // inside a link
};

// A link's share of one line: as tall as the line, from the pen where the link starts on it
// to where it ends, in the text's own space. A link broken over lines has one area per line.
struct TextLinkArea {
  std::string id;
  UiRect rect;
};

// Lays out `text` inside `rect`: lines broken at "\n" only (no wrapping), each aligned on
// its own, the block of lines aligned as a whole. Glyphs come from the font at `pixelSize`
// pixels and are scaled back to `style.fontSize` units, so text is sharp at the size it is
// shown at. An inline sprite is a square as tall as the line. Replaces the pieces in `out`
// and the link areas in `links`.
void LayOutText(std::string_view text, const TextStyle& style, const UiRect& rect, int pixelSize, FontCache& fonts,
                const SpriteSheet& sprites, std::vector<TextPiece>& out, std::vector<TextLinkArea>& links);

}  // namespace engine
