#include <gtest/gtest.h>

#include <cstring>

#include "platform/render/pixel_image.h"
#include "platform/ui/sprite_shapes.h"
#include "ui_fixture.h"

namespace engine {
namespace {

bool RegionHolds(const UiAtlas& atlas, const AtlasRect& region, const std::uint8_t* rgba) {
  const size_t rowBytes = static_cast<size_t>(region.width) * 4;
  for (int row = 0; row < region.height; ++row) {
    const std::uint8_t* inAtlas =
        &atlas.rgba[(static_cast<size_t>(region.y + row) * static_cast<size_t>(atlas.width) + static_cast<size_t>(region.x)) * 4];
    if (std::memcmp(inAtlas, rgba + static_cast<size_t>(row) * rowBytes, rowBytes) != 0) return false;
  }
  return true;
}

class SpriteSheetTest : public testing::UiTest {};

// The sprites are drawn while the start-up goes on: a picture placed meanwhile takes a place of
// its own, and by the first frame's draw every sprite is in the place its quads point at.
TEST_F(SpriteSheetTest, SpritesAreInTheirPlacesByTheFirstFrame) {
  const PixelImage picture{40, 20, std::vector<std::uint8_t>(40 * 20 * 4, 200)};
  ASSERT_TRUE(ui.pictures().Add("Cap", picture));
  Frames(1);

  for (int i = 1; i < kUiSpriteCount; ++i) {
    const auto sprite = static_cast<UiSprite>(i);
    const AtlasRect& region = ui.sprites().Get(sprite).rect;
    ASSERT_EQ(region.width, kSpritePixels);
    EXPECT_TRUE(RegionHolds(ui.atlas(), region, RasterizeSprite(sprite, kSpritePixels).data())) << "sprite " << i;
  }
  EXPECT_TRUE(RegionHolds(ui.atlas(), *ui.pictures().Find("Cap"), picture.rgba.data()));
}

}  // namespace
}  // namespace engine
