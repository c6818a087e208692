/*
 * Checks that WritePng and ReadPng carry an image's bytes through a file unchanged, and that an
 * image refused by WritePng leaves no file behind. ReadPng reports a missing file as an empty
 * optional.
 */
#include "platform/render/png_file.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/storage/temp_folder_fixture.h"

namespace engine {
namespace {

using PngFileTest = TempFolderTest;

TEST_F(PngFileTest, AnImageWhosePixelsDoNotMatchItsSizeIsRefusedNamingTheFile) {
  // A pixel takes four bytes: 2x2 needs 16 and gets 3, 1x1 needs 4 and gets 8. The 0x0 image has a
  // matching empty buffer, so there the size itself is refused.
  const PixelImage cases[] = {{0, 0, {}}, {2, 2, std::vector<std::uint8_t>(3)}, {-1, 4, {}}, {1, 1, std::vector<std::uint8_t>(8)}};
  for (const PixelImage& image : cases) {
    const std::filesystem::path file = temp_ / "shot.png";
    try {
      WritePng(file, image);
      ADD_FAILURE() << image.width << "x" << image.height << " written";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(file.string()));
    }
    EXPECT_FALSE(std::filesystem::exists(file));
  }
}

TEST_F(PngFileTest, AWrittenImageReadsBackAndAMissingOneReadsAsNothing) {
  const PixelImage image{1, 2, {255, 0, 0, 255, 0, 0, 255, 255}};
  WritePng(temp_ / "shot.png", image);
  const std::optional<PixelImage> read = ReadPng(temp_ / "shot.png");
  ASSERT_TRUE(read);
  EXPECT_EQ(read->rgba, image.rgba);
  EXPECT_FALSE(ReadPng(temp_ / "missing.png"));
}

}  // namespace
}  // namespace engine
