#pragma once

#include <array>

#include "platform/ui/ui_atlas_builder.h"
#include "platform/ui/ui_sprite.h"

namespace engine {

struct SpriteRegion {
  AtlasRect rect;
  int border = 0;  // atlas pixels kept unstretched at each edge when drawn sliced; 0: not sliced
};

// Every procedural sprite, rasterised into the atlas once, when the sheet is made.
class SpriteSheet {
 public:
  explicit SpriteSheet(UiAtlasBuilder& atlas);

  // UiSprite::None is the inside of a white block, so that filtering only ever reads white.
  const SpriteRegion& Get(UiSprite sprite) const { return regions_[static_cast<size_t>(sprite)]; }

 private:
  std::array<SpriteRegion, kUiSpriteCount> regions_;
};

}  // namespace engine
