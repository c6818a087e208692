#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <vector>

#include "platform/ui/ui_atlas_builder.h"
#include "platform/ui/ui_sprite.h"

namespace engine {

struct SpriteRegion {
  AtlasRect rect;
  int border = 0;  // atlas pixels kept unstretched at each edge when drawn sliced; 0: not sliced
};

// Every procedural sprite, rasterised into the atlas once. Making the sheet places them in the
// atlas at once and starts drawing them on threads of their own; Finish writes their pixels, so
// a start-up does not wait for them before its first frame.
class SpriteSheet {
 public:
  explicit SpriteSheet(UiAtlasBuilder& atlas);

  // Waits for the sprites still being drawn and writes them into the atlas, once; call it
  // before the atlas's pixels are read.
  void Finish();

  // UiSprite::None is the inside of a white block, so that filtering only ever reads white.
  const SpriteRegion& Get(UiSprite sprite) const { return regions_[static_cast<size_t>(sprite)]; }

 private:
  UiAtlasBuilder& atlas_;
  std::array<SpriteRegion, kUiSpriteCount> regions_;
  std::array<std::future<std::vector<std::uint8_t>>, kUiSpriteCount> drawing_;
  bool finished_ = false;
};

}  // namespace engine
