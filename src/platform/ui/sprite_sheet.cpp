#include "platform/ui/sprite_sheet.h"

#include <array>
#include <future>
#include <stdexcept>
#include <vector>

#include "platform/ui/sprite_shapes.h"

namespace engine {
namespace {

AtlasRect Place(UiAtlasBuilder& atlas, int size, const std::vector<std::uint8_t>& rgba) {
  const std::optional<AtlasRect> region = atlas.Allocate(size, size);
  if (!region) throw std::length_error("The interface atlas cannot hold its sprites");
  atlas.Write(*region, rgba.data());
  return *region;
}

}  // namespace

SpriteSheet::SpriteSheet(UiAtlasBuilder& atlas) {
  // Each shape is a millisecond or more of distances per pixel, on the way to the first frame:
  // they are drawn side by side, then placed in order.
  std::array<std::future<std::vector<std::uint8_t>>, kUiSpriteCount> drawn;
  for (int i = 1; i < kUiSpriteCount; ++i) {
    drawn[static_cast<size_t>(i)] = std::async(std::launch::async, RasterizeSprite, static_cast<UiSprite>(i), kSpritePixels);
  }
  constexpr int kWhite = 4;
  const AtlasRect white = Place(atlas, kWhite, std::vector<std::uint8_t>(kWhite * kWhite * 4, 255));
  regions_[static_cast<size_t>(UiSprite::None)] = {{white.x + 1, white.y + 1, kWhite - 2, kWhite - 2}, 0};
  for (int i = 1; i < kUiSpriteCount; ++i) {
    const auto sprite = static_cast<UiSprite>(i);
    const int border = sprite == UiSprite::RoundedPanel ? kPanelBorderPixels : 0;
    regions_[static_cast<size_t>(i)] = {Place(atlas, kSpritePixels, drawn[static_cast<size_t>(i)].get()), border};
  }
}

}  // namespace engine
