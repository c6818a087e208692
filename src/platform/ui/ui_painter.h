#pragma once

#include <array>

#include "platform/ui/font_cache.h"
#include "platform/ui/picture_sheet.h"
#include "platform/ui/sprite_sheet.h"
#include "platform/ui/ui_draw_list.h"
#include "platform/ui/ui_geometry.h"

namespace engine {

// What graphics draw with: the frame's draw list and the atlas's sprites, pictures and glyphs.
// Texture coordinates go in as atlas pixels; the UiSystem turns them into [0, 1] once the
// frame is drawn, since rendering new glyphs may make the atlas taller meanwhile.
class UiPainter {
 public:
  UiPainter(UiDrawList& list, const SpriteSheet& sprites, const PictureSheet& pictures, FontCache& fonts)
      : list_(list), sprites_(sprites), pictures_(pictures), fonts_(fonts) {}

  const SpriteSheet& sprites() const { return sprites_; }
  const PictureSheet& pictures() const { return pictures_; }
  FontCache& fonts() { return fonts_; }

  // `corners` in the element's space, in drawing order (clockwise on screen).
  void Add(const UiAffine& toPixels, const std::array<glm::vec2, 4>& corners,
           const std::array<glm::vec2, 4>& atlasPixels, glm::vec4 color);
  // A rectangle showing the whole of an atlas region.
  void AddRect(const UiAffine& toPixels, const UiRect& local, const AtlasRect& region, glm::vec4 color);

 private:
  UiDrawList& list_;
  const SpriteSheet& sprites_;
  const PictureSheet& pictures_;
  FontCache& fonts_;
};

}  // namespace engine
