#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "platform/ui/ui_atlas_builder.h"

namespace engine {

inline constexpr const char* kDefaultFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// One rasterised glyph. Everything is in pixels of the size it was rendered at.
struct Glyph {
  AtlasRect region;    // width 0 for glyphs without ink, such as a space
  glm::vec2 offset{0};  // the ink's top-left from the pen, measured down from the line's top
  float advance = 0;
};

struct FontMetrics {
  float ascent = 0;      // line top to baseline
  float lineHeight = 0;  // baseline to baseline
};

// Glyphs of one font, rendered by SDL_ttf into the atlas the first time a (character, pixel
// size) pair is asked for, then kept. A font that cannot be opened is logged once and draws
// nothing; so is a full atlas.
class FontCache {
 public:
  explicit FontCache(UiAtlasBuilder& atlas, std::string path = kDefaultFontPath);
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;
  ~FontCache();

  const Glyph& GetGlyph(char32_t character, int pixelSize);
  FontMetrics Metrics(int pixelSize);
  float Kerning(char32_t previous, char32_t next, int pixelSize);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
