#include "platform/ui/sprite_sheet.h"

#include <stdexcept>

#include "platform/ui/sprite_shapes.h"

namespace engine {
namespace {

AtlasRect Allocate(UiAtlasBuilder& atlas, int size) {
  const std::optional<AtlasRect> region = atlas.Allocate(size, size);
  if (!region) throw std::length_error("The interface atlas cannot hold its sprites");
  return *region;
}

}  // namespace

SpriteSheet::SpriteSheet(UiAtlasBuilder& atlas) : atlas_(atlas) {
  // Each shape is a millisecond or more of distances per pixel: they are drawn side by side,
  // while their places in the atlas are kept in order, whatever else is placed meanwhile.
  for (int i = 1; i < kUiSpriteCount; ++i) {
    drawing_[static_cast<size_t>(i)] = std::async(std::launch::async, RasterizeSprite, static_cast<UiSprite>(i), kSpritePixels);
  }
  constexpr int kWhite = 4;
  const AtlasRect white = Allocate(atlas, kWhite);
  atlas.Write(white, std::vector<std::uint8_t>(kWhite * kWhite * 4, 255).data());
  regions_[static_cast<size_t>(UiSprite::None)] = {{white.x + 1, white.y + 1, kWhite - 2, kWhite - 2}, 0};
  for (int i = 1; i < kUiSpriteCount; ++i) {
    const int border = static_cast<UiSprite>(i) == UiSprite::RoundedPanel ? kPanelBorderPixels : 0;
    regions_[static_cast<size_t>(i)] = {Allocate(atlas, kSpritePixels), border};
  }
}

void SpriteSheet::Finish() {
  if (finished_) return;
  finished_ = true;
  for (int i = 1; i < kUiSpriteCount; ++i) {
    atlas_.Write(regions_[static_cast<size_t>(i)].rect, drawing_[static_cast<size_t>(i)].get().data());
  }
}

}  // namespace engine
