/*
 * Reads and saves the progress file in a temporary data folder that belongs to a running
 * Application. The helper's functions are static and take no folder, so the application has to
 * exist before they are called. Reading decodes Base64, parses JSON and then repairs values the
 * game cannot play. When a step refuses or changes a non-empty file, the stored bytes go to
 * kzpp.bad, a warning gives the reason and kzpp gets a usable record.
 */
#include "flow/player_progress_helper.h"

#include <chrono>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "flow/encryptor.h"
#include "flow/progress_json.h"
#include "flow/shop_items_fixture.h"
#include "platform/core/application.h"
#include "platform/core/world.h"
#include "platform/log/log_capture.h"
#include "platform/storage/temp_folder_fixture.h"

namespace tt {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

// The fresh record's JSON through `base64 -w0`.
constexpr const char* kFreshBase64 =
    "eyJMZXZlbCI6MCwiZ2xvYmFsTGV2ZWxEb25lQ291bnQiOjAsInR1dG9yaWFsRG9uZSI6ZmFsc2UsInN0YXJ0aW5nVW5pdHMiOjEsImNvaW5zIjow"
    "LCJhbGxDb2luc0NvbGxlY3RlZCI6MCwiaXRlbXNEYXRhIjpbeyJUeXBlIjowLCJTZWxlY3RlZEl0ZW0iOjAsIlVubG9ja2VkSXRlbXMiOlswXX1d"
    "LCJtdXNpY09uIjp0cnVlLCJzZnhPbiI6dHJ1ZSwiaGFwdGljT24iOnRydWUsInNldHRpbmdzT24iOmZhbHNlLCJhcHBRdWl0VGltZSI6MC4wLCJm"
    "aW5pc2hlZFR1dG9yaWFscyI6MCwiYW50aVJlc3VyZWN0aW9uIjpmYWxzZX0=";

// A running application over a data folder of the test's own.
class PlayerProgressHelperTest : public engine::TempFolderTest {
 protected:
  // The base goes first, so that the folder fixture is ready when the application is built over
  // temp_.
  void SetUp() override {
    TempFolderTest::SetUp();
    application_.emplace(world_, engine::DataFolder(temp_), "unused");
  }
  // Runs in the reverse order of SetUp: the application is gone before the folder it uses is torn
  // down.
  void TearDown() override {
    application_.reset();
    TempFolderTest::TearDown();
  }

  const engine::DataFolder& folder() const { return application_->persistentData(); }
  std::optional<std::string> OnDisk(const char* name) const { return folder().ReadAll(name); }

  engine::World world_;
  // Optional so that its lifetime follows SetUp and TearDown instead of that of the fixture
  // object.
  std::optional<engine::Application> application_;
  test::ShopItems shopItems_{6};
};

TEST_F(PlayerProgressHelperTest, TheFileIsKzppInTheDataFolder) {
  EXPECT_EQ(PlayerProgressHelper::SaveFilePath(), temp_ / "kzpp");
}

TEST_F(PlayerProgressHelperTest, AFirstStartWritesTheFreshRecordAsOneBase64Line) {
  // The read itself creates the file; nothing is saved before the disk is checked below.
  const PlayerProgress progress = PlayerProgressHelper::ReadPlayerProgress();
  EXPECT_EQ(progress, PlayerProgress{});
  EXPECT_EQ(progress.startingUnits, 1);
  EXPECT_TRUE(progress.musicOn && progress.sfxOn && progress.hapticOn);
  EXPECT_EQ(OnDisk("kzpp"), kFreshBase64);
}

TEST_F(PlayerProgressHelperTest, ASavedRecordReadsBackTheSame) {
  PlayerProgress saved;
  saved.Level = 4;
  saved.coins = 1250;
  saved.SkinsData().UnlockedItems = {0, 3, 5};
  saved.SkinsData().SelectedItem = 3;
  saved.hapticOn = false;
  saved.appQuitTime = 1064545123.456789;
  PlayerProgressHelper::SavePlayerProgress(&saved);

  PlayerProgress read = PlayerProgressHelper::ReadPlayerProgress();
  EXPECT_EQ(read, saved);
  EXPECT_EQ(read.appQuitTime, 1064545123.456789);
  read.FillData();
  // The minutes count from the start of year 1. Near 1064545123 a double moves in steps of 2^-23
  // minute, about 7 microseconds, so .456789 minute is 27.407340 s on paper but 27.407341 s as
  // stored.
  EXPECT_EQ(read.appQuitDateTime, local_days{2025y / January / 17} + 10h + 43min + 27s + 407341us);
}

TEST_F(PlayerProgressHelperTest, SavingAnAbsentRecordLeavesTheDiskAlone) {
  PlayerProgressHelper::SavePlayerProgress(nullptr);
  EXPECT_FALSE(folder().Exists("kzpp"));

  // With a file in place, a save that opened it for writing before checking the pointer would lose
  // "earlier".
  folder().WriteAll("kzpp", "earlier");
  PlayerProgressHelper::SavePlayerProgress(nullptr);
  EXPECT_EQ(OnDisk("kzpp"), "earlier");
}

TEST_F(PlayerProgressHelperTest, AnUnreadableFileIsKeptAsideAndReplacedByAFreshRecord) {
  PlayerProgress partial;
  partial.Level = 7;
  partial.coins = 250;
  // A missing or empty file counts as a first start: the fresh record is written, with no warning
  // and nothing kept aside. A record with just some members is valid, takes defaults for the
  // others and stays on disk as it was.
  const struct {
    const char* name;
    std::optional<std::string> content;  // nullopt: no file
    PlayerProgress returned;
    bool rewritten;      // with the fresh record
    const char* reason;  // nullptr: nothing kept aside
  } cases[] = {
      {"missing file", std::nullopt, {}, true, nullptr},
      {"empty file", "", {}, true, nullptr},
      {"not Base64", "!!!", {}, true, "not Base64 of UTF-8 text"},
      {"not UTF-8", "//4=", {}, true, "not Base64 of UTF-8 text"},
      {"nonsense", "bm9uc2Vuc2U=", {}, true, "not JSON"},
      {"[]", "W10=", {}, true, "not a JSON object"},
      {R"({"Level":"abc"})", "eyJMZXZlbCI6ImFiYyJ9", {}, true, R"("Level" is not an integer)"},
      {R"({"itemsData":[]})", "eyJpdGVtc0RhdGEiOltdfQ==", {}, true, R"("itemsData" is empty)"},
      {R"({"Level":7,"coins":250})", "eyJMZXZlbCI6NywiY29pbnMiOjI1MH0=", partial, false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    folder().RemoveAll();
    // The older copy shows both outcomes: a refused file replaces it, and the other rows must
    // leave it untouched.
    folder().WriteAll("kzpp.bad", "older");
    if (c.content) folder().WriteAll("kzpp", *c.content);
    engine::LogCapture log;

    EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress(), c.returned);

    // Content is dereferenced just for a row that is not rewritten, and that row has a file. The
    // same holds below, where each row with a reason has content.
    EXPECT_EQ(OnDisk("kzpp"), c.rewritten ? kFreshBase64 : *c.content);
    EXPECT_EQ(OnDisk("kzpp.bad"), c.reason ? *c.content : "older");
    if (c.reason) {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, c.reason));
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "kzpp.bad"));
    } else {
      EXPECT_TRUE(log.Lines().empty());
    }
  }
}

TEST_F(PlayerProgressHelperTest, ARecordTheGameCannotPlayIsKeptAsideAndRepairedWithOneWarning) {
  // Three members are out of range, and the list holds one unknown item. Once 77 is dropped the
  // list is [0,2], so the selection 9 moves to its first item, 0, while coins 30 is kept.
  const std::string stored = R"({"Level":-5,"coins":30,"startingUnits":-3,"itemsData":[{"SelectedItem":9,"UnlockedItems":[0,2,77]}]})";
  folder().WriteAll("kzpp", Encryptor::EncryptBase64(stored));
  engine::LogCapture log;

  const PlayerProgress read = PlayerProgressHelper::ReadPlayerProgress();

  PlayerProgress repaired;
  repaired.coins = 30;
  repaired.SkinsData().UnlockedItems = {0, 2};
  EXPECT_EQ(read, repaired);
  EXPECT_EQ(OnDisk("kzpp.bad"), Encryptor::EncryptBase64(stored)) << "the player's own file is kept";
  EXPECT_EQ(OnDisk("kzpp"), Encryptor::EncryptBase64(ProgressToJson(repaired))) << "the next start reads it as it is";
  // Four repairs share one log line.
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                           "(Level -5 -> 0, startingUnits -3 -> 1, itemsData[0].UnlockedItems [0,2,77] -> [0,2], "
                           "itemsData[0].SelectedItem 9 -> 0); kept as kzpp.bad"));
  // The repaired file must need no further repair, or each start would change it again.
  EXPECT_EQ(PlayerProgressHelper::ReadPlayerProgress(), repaired);
}

}  // namespace
}  // namespace tt
