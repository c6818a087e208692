/*
 * Hands out rectangles of one RGBA8 image, left to right along the current shelf, and copies
 * pixels into them. Allocate reserves the space and returns the rectangle inside its gutter, which
 * Write then fills. Nothing is given back, and the space left at the end of a closed shelf is not
 * used again. Write raises the atlas version, and Allocate does so when the image grows.
 */
#include "platform/ui/ui_atlas_builder.h"

#include <algorithm>
#include <cstring>

namespace engine {

UiAtlasBuilder::UiAtlasBuilder(int width, int height, int maxHeight) : maxHeight_(maxHeight) {
  atlas_.width = width;
  atlas_.height = height;
  atlas_.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
  atlas_.version = 1;
}

std::optional<AtlasRect> UiAtlasBuilder::Allocate(int width, int height) {
  const int paddedWidth = width + 2 * kGutter;
  const int paddedHeight = height + 2 * kGutter;
  if (paddedWidth > atlas_.width) return std::nullopt;
  // With a width of 1024, a sprite 30 wide takes 32 with its gutters: it still fits at cursor 992,
  // but at 993 it opens a new shelf.
  if (cursorX_ + paddedWidth > atlas_.width) {
    shelfY_ += shelfHeight_;
    shelfHeight_ = 0;
    cursorX_ = 0;
  }
  const int bottom = shelfY_ + std::max(shelfHeight_, paddedHeight);
  if (bottom > atlas_.height) {
    // Doubling keeps regrowth rare: from 1024, a bottom of 1100 gives 2048.
    int grown = atlas_.height;
    while (grown < bottom) grown *= 2;
    if (grown > maxHeight_) return std::nullopt;
    atlas_.height = grown;
    // The row width stays the same, so the new bytes only follow the old ones and placed pixels
    // keep their offsets.
    atlas_.rgba.resize(static_cast<size_t>(atlas_.width) * static_cast<size_t>(grown) * 4);
    ++atlas_.version;
  }
  const AtlasRect region{cursorX_ + kGutter, shelfY_ + kGutter, width, height};
  cursorX_ += paddedWidth;
  shelfHeight_ = std::max(shelfHeight_, paddedHeight);
  return region;
}

void UiAtlasBuilder::Write(const AtlasRect& region, const std::uint8_t* rgba) {
  const size_t rowBytes = static_cast<size_t>(region.width) * 4;
  for (int row = 0; row < region.height; ++row) {
    std::uint8_t* target =
        atlas_.rgba.data() + (static_cast<size_t>(region.y + row) * static_cast<size_t>(atlas_.width) +
                              static_cast<size_t>(region.x)) * 4;
    std::memcpy(target, rgba + static_cast<size_t>(row) * rowBytes, rowBytes);
  }
  ++atlas_.version;
}

}  // namespace engine
