#pragma once

#include <cstdint>
#include <optional>

#include "platform/ui/ui_draw_list.h"

namespace engine {

// A region of the atlas, in atlas pixels from the top left.
struct AtlasRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// Packs sprites and glyphs into the UiAtlas on shelves, each with a blank gutter so that
// filtering never picks up a neighbour. When a shelf no longer fits, the atlas grows taller
// (the pixels already placed keep their place); past the largest height it is full.
class UiAtlasBuilder {
 public:
  explicit UiAtlasBuilder(int width = 1024, int height = 1024, int maxHeight = 4096);

  const UiAtlas& atlas() const { return atlas_; }

  std::optional<AtlasRect> Allocate(int width, int height);
  // `rgba` holds region.width x region.height pixels, rows top to bottom.
  void Write(const AtlasRect& region, const std::uint8_t* rgba);

 private:
  static constexpr int kGutter = 1;

  UiAtlas atlas_;
  int maxHeight_;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  int cursorX_ = 0;
};

}  // namespace engine
