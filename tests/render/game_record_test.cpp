// The game itself, run with a window under the virtual X server, recording with --record.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/child_process.h"
#include "platform/render/png_file.h"
#include "platform/storage/temp_folder_fixture.h"

namespace tt {
namespace {

using namespace std::chrono_literals;

// Starts the built game as a child process for 30 frames and judges its recording only from
// outside: exit code, error output and the files left behind. Arguments() builds the command line
// for both tests, which keep their folders and game data under the fixture's temporary folder.
class GameRecordTest : public engine::TempFolderTest {
 protected:
  // An empty `every` leaves --record-every out, so the game's default interval applies.
  std::vector<std::string> Arguments(const std::filesystem::path& record, const std::string& every) {
    std::vector<std::string> arguments{"--frames", "30", "--window", "300x500", "--record", record.string(),
                                       "--data-dir", (temp_ / "data").string()};
    if (!every.empty()) arguments.insert(arguments.end(), {"--record-every", every});
    return arguments;
  }
};

TEST_F(GameRecordTest, EveryNthFrameIsANumberedPictureOfTheWindow) {
  struct Case {
    std::string every;
    int pictures;
  };
  // Out of 30 frames, 15 pictures means every second one by default; every seventh gives 30 / 7 =
  // 4, the last two frames adding none.
  const Case cases[] = {{"", 15}, {"7", 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE("--record-every " + c.every);
    const auto record = temp_ / ("every" + c.every) / "new";  // made with its parent
    ChildProcess game(TROOPTRAIL_PATH, Arguments(record, c.every), temp_);

    ASSERT_EQ(game.WaitForExit(30s), 0) << game.Stderr();
    for (int i = 1; i <= c.pictures; ++i) {
      char name[32];
      std::snprintf(name, sizeof name, "frame_%06d.png", i);
      const std::optional<engine::PixelImage> image = engine::ReadPng(record / name);
      ASSERT_TRUE(image) << name;
      EXPECT_EQ(image->width, 300);
      EXPECT_EQ(image->height, 500);
    }
    // Catches pictures beyond the expected count, which the loop over names would not see.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(record), {}), c.pictures);
    EXPECT_NE(game.Stderr().find("Recorded " + std::to_string(c.pictures) + " pictures into " + record.string()),
              std::string::npos)
        << game.Stderr();
  }
}

TEST_F(GameRecordTest, AFolderThatCannotBeMadeStopsTheRunAtOnceWithOneLine) {
  const auto file = temp_ / "taken";
  std::ofstream(file) << "a file, not a folder";
  ChildProcess game(TROOPTRAIL_PATH, Arguments(file / "frames", ""), temp_);

  EXPECT_EQ(game.WaitForExit(30s), 1);
  const std::string log = game.Stderr();
  const std::string line = "Cannot record into " + (file / "frames").string();
  EXPECT_NE(log.find(line), std::string::npos) << log;
  // First and last match agree only when the line occurs once; both would also agree on npos,
  // which the check above rules out.
  EXPECT_EQ(log.find(line), log.rfind(line)) << log;
}

}  // namespace
}  // namespace tt
