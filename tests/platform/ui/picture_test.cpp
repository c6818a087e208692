/*
 * Checks how named pictures get into the atlas and from there onto an image. Pictures are added
 * from memory or loaded from PNG files, looked up by name for their place in the atlas, and drawn
 * by an image that holds just the name. The failing paths are covered too: unknown names and
 * unusable pictures must leave a warning and show nothing. Warnings are counted through a log
 * capture that belongs to the fixture.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/log/log_capture.h"
#include "platform/render/png_file.h"
#include "platform/storage/temp_folder_fixture.h"
#include "ui_fixture.h"

namespace engine {
namespace {

// A width x height picture whose pixel (x, y) is (x, y, seed, 255), so a misplaced row or
// column shows.
PixelImage Gradient(int width, int height, std::uint8_t seed) {
  // Pixels are appended row by row, four bytes each. Coordinates are cut to a byte, so a side
  // longer than 256 would repeat values and no longer tell its pixels apart.
  PixelImage picture{width, height, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      picture.rgba.insert(picture.rgba.end(), {static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), seed, 255});
    }
  }
  return picture;
}

glm::u8vec4 AtlasPixel(const UiAtlas& atlas, int x, int y) {
  // Rows are atlas.width pixels long, not the picture's width. The cast makes the whole index
  // size_t arithmetic.
  const std::uint8_t* p = &atlas.rgba[(static_cast<size_t>(y) * atlas.width + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

int Warnings(const LogCapture& log) {
  int count = 0;
  for (const LogLine& line : log.Lines()) count += line.level == LogLevel::Warning;
  return count;
}

class PictureTest : public testing::UiTest {
 protected:
  Image& image = Panel("icon", {0, 420}, {200, 100});
  LogCapture log;
};

TEST_F(PictureTest, AnImageShowsTheNamedPictureFromTheAtlas) {
  ASSERT_TRUE(ui.pictures().Add("Cap", Gradient(40, 20, 7)));
  const AtlasRect* region = ui.pictures().Find("Cap");
  ASSERT_NE(region, nullptr);
  EXPECT_EQ(region->width, 40);
  EXPECT_EQ(region->height, 20);
  EXPECT_EQ(AtlasPixel(ui.atlas(), region->x + 5, region->y + 3), glm::u8vec4(5, 3, 7, 255));
  // The last pixel of the last row, which would be wrong if the copy used a wrong row length or
  // stopped early.
  EXPECT_EQ(AtlasPixel(ui.atlas(), region->x + 39, region->y + 19), glm::u8vec4(39, 19, 7, 255));

  image.SetPicture("Cap");
  Frames(1);
  ASSERT_EQ(ui.drawList().quads.size(), 1u);
  const UiQuad& quad = ui.drawList().quads[0];
  const glm::vec2 atlasSize(ui.atlas().width, ui.atlas().height);
  EXPECT_EQ(quad.uvs[0] * atlasSize, glm::vec2(region->x, region->y));
  EXPECT_EQ(quad.uvs[2] * atlasSize, glm::vec2(region->x + 40, region->y + 20));
  // The 40 x 20 picture is stretched over the whole 200 x 100 rectangle, centred on pixel (540,
  // 540).
  EXPECT_EQ(quad.corners[0], glm::vec2(440, 490));
  EXPECT_EQ(quad.corners[2], glm::vec2(640, 590));

  // Added again at the same size: redrawn where it is.
  ASSERT_TRUE(ui.pictures().Add("Cap", Gradient(40, 20, 9)));
  EXPECT_EQ(ui.pictures().Find("Cap")->x, region->x);
  EXPECT_EQ(AtlasPixel(ui.atlas(), region->x, region->y), glm::u8vec4(0, 0, 9, 255));
  EXPECT_EQ(Warnings(log), 0);
}

TEST_F(PictureTest, AnUnknownNameShowsNothingAndWarnsOncePerName) {
  image.SetPicture("NoSuchIcon");
  Frames(5);
  EXPECT_TRUE(ui.drawList().quads.empty());
  // Five frames ask for the name, yet there is one warning: it is tied to the name, not to the
  // frame.
  EXPECT_EQ(Warnings(log), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "NoSuchIcon"));

  image.SetPicture("NoSuchIconEither");
  Frames(3);
  EXPECT_EQ(Warnings(log), 2);

  // Once the picture exists, it shows.
  ui.pictures().Add("NoSuchIconEither", Gradient(8, 8, 1));
  // SetPicture is not called again, so the image has to find the name anew after having missed it.
  Frames(1);
  EXPECT_EQ(ui.drawList().quads.size(), 1u);
}

TEST_F(PictureTest, UnreadablePicturesAreWarnedAboutAndLeftOut) {
  const TempFolder folder;
  const auto broken = folder.path() / "Broken.png";
  // The temporary stream is closed at the end of this statement, so the text is on disk before
  // Load reads it.
  std::ofstream(broken) << "not a png";
  const auto good = folder.path() / "Good.png";
  WritePng(good, Gradient(12, 6, 3));

  EXPECT_FALSE(ui.pictures().Load("Broken", broken));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, broken.string()));
  EXPECT_FALSE(ui.pictures().Load("Missing", folder.path() / "Missing.png"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Missing.png"));
  EXPECT_FALSE(ui.pictures().Add("Empty", PixelImage{}));
  // 4 x 4 pixels need 64 bytes and only 10 are given, so the size has to be checked against the
  // data.
  EXPECT_FALSE(ui.pictures().Add("Short", PixelImage{4, 4, std::vector<std::uint8_t>(10)}));
  // One for each of the four refused pictures, two from Load and two from Add.
  EXPECT_EQ(Warnings(log), 4);
  for (const char* name : {"Broken", "Missing", "Empty", "Short"}) EXPECT_EQ(ui.pictures().Find(name), nullptr) << name;

  ASSERT_TRUE(ui.pictures().Load("Good", good));
  EXPECT_EQ(ui.pictures().Find("Good")->width, 12);
}

}  // namespace
}  // namespace engine
