// The game itself, run with a window under the virtual X server, saving its --screenshot.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/child_process.h"
#include "platform/render/png_file.h"
#include "platform/storage/temp_folder_fixture.h"

namespace tt {
namespace {

using namespace std::chrono_literals;

class GameScreenshotTest : public engine::TempFolderTest {};

TEST_F(GameScreenshotTest, AWindowedRunSavesThePictureOfItsWindowOnQuitting) {
  struct Case {
    std::vector<std::string> extraArguments;
    int width;
    int height;
  };
  const Case cases[] = {{{}, 540, 960}, {{"--window", "300x500"}, 300, 500}};
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.extraArguments));
    const auto folder = temp_ / std::to_string(run++);
    std::filesystem::create_directories(folder);
    const auto shot = folder / "shot.png";
    std::vector<std::string> arguments{"--frames", "60", "--screenshot", shot.string(), "--data-dir",
                                       (folder / "data").string()};
    arguments.insert(arguments.end(), c.extraArguments.begin(), c.extraArguments.end());
    ChildProcess game(TROOPTRAIL_PATH, arguments, folder);

    ASSERT_EQ(game.WaitForExit(30s), 0) << game.Stderr();
    const std::optional<engine::PixelImage> image = engine::ReadPng(shot);
    ASSERT_TRUE(image) << game.Stderr();
    EXPECT_EQ(image->width, c.width);
    EXPECT_EQ(image->height, c.height);
    // A first start waits at the consent window: its white card fills the middle, the dimmed
    // black window shows above it.
    int white = 0;
    for (int x = 0; x < c.width; ++x) white += image->Pixel(x, c.height / 2) == glm::u8vec4(255, 255, 255, 255);
    EXPECT_GT(white, c.width / 4);
    const glm::u8vec4 top = image->Pixel(c.width / 2, 2);
    EXPECT_LT(top.r, 20);
    EXPECT_GT(top.b, top.r);
    EXPECT_NE(game.Stderr().find("Screenshot of " + std::to_string(c.width) + "x" + std::to_string(c.height) +
                                 " saved to " + shot.string()),
              std::string::npos)
        << game.Stderr();
  }
}

// The debug line the boot timing tool waits for: the first frame on screen, and only that one,
// whether the run counts its frames (and waits for the window) or runs while the window opens.
TEST_F(GameScreenshotTest, AWindowedRunLogsItsFirstPresentOnce) {
  for (const std::vector<std::string>& limit : {std::vector<std::string>{"--frames", "5"}, {"--seconds", "1"}}) {
    SCOPED_TRACE(limit.front());
    std::vector<std::string> arguments{"--log-level", "debug", "--data-dir", (temp_ / "data").string()};
    arguments.insert(arguments.end(), limit.begin(), limit.end());
    ChildProcess game(TROOPTRAIL_PATH, arguments, temp_);
    ASSERT_EQ(game.WaitForExit(30s), 0) << game.Stderr();
    const std::string log = game.Stderr();
    const std::string line = "[debug] First frame presented";
    const std::size_t first = log.find(line);
    ASSERT_NE(first, std::string::npos) << log;
    EXPECT_EQ(log.find(line, first + line.size()), std::string::npos) << log;
  }
}

}  // namespace
}  // namespace tt
