/*
 * Checks the shop's pictures at three stages: as PNG files on disk, as entries loaded into the
 * interface's atlas, and as found there once the real game has reached its menu. The first two use
 * the configuration read from the source data, so the item list under test is the one kept there,
 * and each item's Icon serves as both file name and atlas key.
 */
#include "content/skin_icons.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "content/main_scene_fixture.h"
#include "foundation/assets_configuration.h"
#include "foundation/configuration_fixture.h"
#include "platform/log/log_capture.h"
#include "platform/render/png_file.h"
#include "platform/ui/ui_system.h"

namespace tt {
namespace {

class SkinIconsTest : public test::ConfigurationTest {
 protected:
  SkinIconsTest() : ConfigurationTest(std::filesystem::path(TT_SOURCE_DATA)) {}
};

// The pictures are drawn ahead of time, so a skin added to the shop without running the tool
// would show an empty cell.
TEST_F(SkinIconsTest, EveryShopItemShipsAPictureThatShowsSomething) {
  for (const ShopItemSO& item : AssetsConfiguration::instance().AllShopItems) {
    SCOPED_TRACE(item.Icon);
    const std::optional<engine::PixelImage> picture = engine::ReadPng(SkinIconsFolder() / (item.Icon + ".png"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, picture->height);
    int opaque = 0;
    // Pixels are four bytes with alpha last, so starting at 3 and stepping by 4 visits the alpha
    // values alone.
    for (size_t i = 3; i < picture->rgba.size(); i += 4) opaque += picture->rgba[i] > 200;
    // A twentieth of the area must be nearly solid: a 100 by 100 picture needs more than 500 such
    // pixels.
    EXPECT_GT(opaque, picture->width * picture->height / 20) << "a soldier stands in it";
    EXPECT_EQ(picture->Pixel(0, 0).a, 0) << "the corners are clear";
  }
}

TEST_F(SkinIconsTest, AllLoadIntoTheAtlasAndAMissingOneIsNamedInAWarning) {
  engine::UiSystem& ui = world.system<engine::UiSystem>();
  engine::LogCapture log;
  LoadSkinIcons(ui.pictures());
  for (const ShopItemSO& item : AssetsConfiguration::instance().AllShopItems) {
    EXPECT_NE(ui.pictures().Find(item.Icon), nullptr) << item.Icon;
  }
  EXPECT_TRUE(log.Lines().empty());

  // A changed copy is installed as the instance, since the loader takes no item list and is given
  // only the atlas.
  AssetsConfiguration config = AssetsConfiguration::instance();
  config.AllShopItems[1].Icon = "NotShippedIcon";
  AssetsConfiguration::SetInstance(config);
  LoadSkinIcons(ui.pictures());
  // The capture still covers the first load, which logged nothing, so this single line comes from
  // the second: the other icons load again without a message.
  EXPECT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "NotShippedIcon.png"));
}

using SkinIconsInTheGameTest = test::MainSceneTest;

// Nothing is loaded here by hand: the pictures must already be in place from the start-up that the
// fixture runs.
TEST_F(SkinIconsInTheGameTest, TheMenuStandsWithEveryShopPictureInTheAtlas) {
  engine::UiSystem& ui = world.system<engine::UiSystem>();
  for (const ShopItemSO& item : AssetsConfiguration::instance().AllShopItems) {
    EXPECT_NE(ui.pictures().Find(item.Icon), nullptr) << item.Icon;
  }
}

}  // namespace
}  // namespace tt
