// The game killed outright at random moments of bot play, again and again on one data folder: the
// save must always be a whole record, and no run may lose progress an earlier one saved.
#include <chrono>
#include <csignal>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "app/child_process.h"
#include "flow/encryptor.h"
#include "flow/progress_json.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/temp_folder_fixture.h"

namespace tt {
namespace {

using namespace std::chrono_literals;

constexpr int kTrials = 30;
constexpr int kLevelsPerRun = 3;

class KilledGameTest : public engine::TempFolderTest {
 protected:
  // Starts a bot run on the shared data folder; `trial` picks the run's seed and output folder.
  std::unique_ptr<ChildProcess> StartRun(int trial) {
    const auto output = temp_ / ("run" + std::to_string(trial));
    std::filesystem::create_directories(output);
    return std::make_unique<ChildProcess>(
        TROOPTRAIL_PATH,
        std::vector<std::string>{"--headless", "--consent=agree", "--autoplay=" + std::to_string(kLevelsPerRun),
                                 "--seed=" + std::to_string(trial), "--data-dir=" + data_.string()},
        output);
  }

  // The record in the save file, or nothing when there is no file yet.
  std::optional<PlayerProgress> Saved() const {
    const auto content = engine::DataFolder(data_).ReadAll("kzpp");
    if (!content) return std::nullopt;
    const std::string json = Encryptor::DecryptBase64(*content);
    EXPECT_FALSE(json.empty()) << "the save is not Base64 of a record: " << *content;
    return ProgressFromJson(json);
  }

  const std::filesystem::path data_ = temp_ / "data";
};

TEST_F(KilledGameTest, TheSaveStaysWholeAndProgressNeverGoesBack) {
  // One whole run first: it sets the pace, so the kills land anywhere from start-up to the quit
  // whatever the build's speed, and some runs still get to finish.
  const auto started = std::chrono::steady_clock::now();
  // Three levels through their end screens take about 15 s alone; a loaded machine, several times that.
  ASSERT_EQ(StartRun(kTrials)->WaitForExit(120s), 0);
  const auto runLength = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  std::optional<PlayerProgress> last = Saved();
  ASSERT_TRUE(last);
  ASSERT_GT(last->Level, 0);

  std::mt19937 random(20240611);
  std::uniform_int_distribution<long> delay(0, runLength.count() * 3 / 2);
  int killed = 0;
  for (int trial = 0; trial < kTrials; ++trial) {
    const std::chrono::milliseconds wait(delay(random));
    SCOPED_TRACE(testing::Message() << "trial " << trial << ", killed after " << wait.count() << " ms");
    const auto game = StartRun(trial);
    std::this_thread::sleep_for(wait);
    game->Signal(SIGKILL);
    if (!game->WaitForExit(30s)) ++killed;

    ASSERT_FALSE(engine::DataFolder(data_).Exists("kzpp.bad")) << "a run found the save unreadable";
    std::optional<PlayerProgress> saved;
    ASSERT_NO_THROW(saved = Saved());
    ASSERT_TRUE(saved) << "the save is gone";
    EXPECT_GE(saved->Level, last->Level);
    // The bot spends coins in the shop, so the bank may fall; what was earned and bought may not.
    EXPECT_GE(saved->allCoinsCollected, last->allCoinsCollected);
    EXPECT_GE(saved->SkinsData().UnlockedItems.size(), last->SkinsData().UnlockedItems.size());
    last = saved;
  }
  EXPECT_GT(killed, 0) << "no run was killed; the delays are too long";
}

}  // namespace
}  // namespace tt
