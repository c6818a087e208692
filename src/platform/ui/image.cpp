/*
 * Turns an image's settings into textured quads for the painter. Populate picks the atlas region,
 * from the named picture if one is set and otherwise from the sprite, then lets the fill method
 * choose which image_geometry function cuts the rectangle into pieces. Each piece's 0 to 1 sprite
 * coordinates are scaled into that region before the quad is added.
 */
#include "platform/ui/image.h"

#include <algorithm>
#include <utility>

#include "platform/log/format.h"
#include "platform/log/log.h"
#include "platform/ui/sprite_sheet.h"
#include "platform/ui/ui_painter.h"
#include "platform/ui/ui_tree.h"

namespace engine {

void Image::SetFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

// Setting the same name again keeps the warning flag, so code that sets it every frame does not
// repeat the warning.
void Image::SetPicture(std::string name) {
  if (name == picture_) return;
  picture_ = std::move(name);
  warnedUnknownPicture_ = false;
}

void Image::Populate(const UiNode& node, UiPainter& painter) {
  const glm::vec4 color = DrawColor(node.group.alpha);
  if (color.a <= 0) return;
  SpriteRegion region = painter.sprites().Get(sprite_);
  if (!picture_.empty()) {
    const AtlasRect* picture = painter.pictures().Find(picture_);
    if (!picture) {
      if (!warnedUnknownPicture_) {
        log::Warning(Format("No interface picture is named {0}; the image {1} shows nothing", picture_,
                            gameObject().name()));
      }
      warnedUnknownPicture_ = true;
      return;
    }
    // Border 0 sends a picture down the whole-piece path, so it is never sliced.
    region = {*picture, 0};
  }
  const glm::vec2 origin(region.rect.x, region.rect.y);
  const glm::vec2 extent(region.rect.width, region.rect.height);
  // A sprite coordinate of 0.5 in a region 64 wide starting at x 100 lands on atlas pixel 132.
  const auto draw = [&](const ImagePiece& piece) {
    std::array<glm::vec2, 4> atlasPixels;
    for (size_t i = 0; i < 4; ++i) atlasPixels[i] = origin + piece.spriteUv[i] * extent;
    painter.Add(node.frame.toPixels, piece.corners, atlasPixels, color);
  };

  const UiRect& rect = node.frame.rect;
  switch (fillMethod_) {
    case FillMethod::None:
      if (region.border > 0) {
        std::array<ImagePiece, 9> pieces;
        // The border becomes a fraction of the region's width: 8 of 32 pixels is 0.25. Only the
        // first count entries of pieces are filled in.
        const int count =
            SlicedPieces(rect, cornerRadius_, static_cast<float>(region.border) / extent.x, pieces);
        std::for_each(pieces.begin(), pieces.begin() + count, draw);
      } else {
        draw(WholePiece(rect));
      }
      return;
    case FillMethod::Horizontal:
      // An amount of 0 would make a strip of no width, so nothing is drawn; RadialFill covers the
      // same case by returning no pieces.
      if (fillAmount_ > 0) draw(HorizontalFill(rect, fillAmount_, fillOrigin_ == FillOrigin::Right));
      return;
    case FillMethod::Radial360: {
      std::array<ImagePiece, 4> pieces;
      const int count = RadialFill(rect, fillAmount_, fillOrigin_, fillClockwise_, pieces);
      std::for_each(pieces.begin(), pieces.begin() + count, draw);
      return;
    }
  }
}

}  // namespace engine
