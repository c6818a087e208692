// Runs the built game as a user would, checking exit codes and what it prints.
#include <csignal>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/child_process.h"
#include "app/game_copy.h"
#include "flow/encryptor.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/temp_folder_fixture.h"

namespace tt {
namespace {

using namespace std::chrono_literals;

// An upper bound for a hung game, not an expected duration: `WaitForExit` returns as soon as it
// sees the child gone.
constexpr auto kExitTimeout = 30s;

int Count(const std::string& text, std::string_view fragment) {
  int count = 0;
  // The search resumes one character further on, so overlapping matches count too: "aa" is found
  // twice in "aaa".
  for (size_t at = text.find(fragment); at != std::string::npos; at = text.find(fragment, at + 1)) ++count;
  return count;
}

// Each run gets temp_/run for its stdout.txt and stderr.txt, with the game's data folder below it,
// so several runs in one test do not overwrite each other.
class GameProcessTest : public engine::TempFolderTest {
 protected:
  // Every run keeps its data and output in a folder of its own, away from the user's data.
  std::vector<std::string> WithDataDir(std::vector<std::string> arguments, const std::string& run) {
    // Only names the folder and does not create it, which lets a test see from its existence
    // whether the game got as far as making it.
    arguments.push_back("--data-dir=" + (temp_ / run / "data").string());
    return arguments;
  }
  // Must be called before the spawn: opening the output files creates the files but not the folder
  // they go in.
  std::filesystem::path OutputFolder(const std::string& run) {
    std::filesystem::create_directories(temp_ / run);
    return temp_ / run;
  }
};

// Two limits may be given together, and the run ends at whichever comes first: 10 frames are over
// long before 100 seconds.
TEST_F(GameProcessTest, StopsAtTheFirstLimitReached) {
  struct Case {
    std::vector<std::string> arguments;
    std::string quitLine;
    // A lower bound on wall time. Thirty paced frames of 1/60 s span about 0.48 s from the first
    // to the last, so 0.45 s leaves a little slack; headless cases use 0 because they do not wait.
    std::chrono::duration<double> shortest;
  };
  const Case cases[] = {
      {{"--headless", "--frames", "120"}, "Quit after 120 frames", 0s},
      // Headless frames are exactly 1/60 s of loop time.
      {{"--headless", "--seconds", "0.5"}, "Quit after 30 frames", 0s},
      {{"--headless", "--frames=10", "--seconds=100"}, "Quit after 10 frames", 0s},
      // Without --headless frames keep to the wall clock.
      {{"--frames", "30"}, "Quit after 30 frames", 0.45s},
      {{"--seconds", "0.3"}, "Quit after ", 0.3s},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    const std::string name = "run" + std::to_string(run++);
    const auto start = std::chrono::steady_clock::now();
    ChildProcess game(TROOPTRAIL_PATH, WithDataDir(c.arguments, name), OutputFolder(name));

    // The result is an optional, so a timeout or death by signal compares unequal to 0 and fails
    // here as well.
    EXPECT_EQ(game.WaitForExit(kExitTimeout), 0);
    EXPECT_GE(std::chrono::steady_clock::now() - start, c.shortest);
    const std::string log = game.Stderr();
    EXPECT_EQ(Count(log, c.quitLine), 1) << log;
    // The shorter fragment also matches the expected line, so a count of 1 means no second quit
    // line with another frame number was logged.
    EXPECT_EQ(Count(log, "Quit after "), 1) << log;
    EXPECT_TRUE(std::filesystem::is_directory(temp_ / name / "data"));
  }
}

// Usage errors have exit code 2, apart from the 1 of a start that fails on bad data.
TEST_F(GameProcessTest, BadOptionExitsWithUsageError) {
  ChildProcess game(TROOPTRAIL_PATH, WithDataDir({"--headless", "--frobnicate"}, "bad"), OutputFolder("bad"));

  EXPECT_EQ(game.WaitForExit(kExitTimeout), 2);
  // Compared whole, so a log line written before the arguments were checked would fail the test.
  EXPECT_EQ(game.Stderr(), "trooptrail: unknown option '--frobnicate'\nTry 'trooptrail --help'.\n");
  EXPECT_EQ(game.Stdout(), "");
  // The arguments are rejected before the data folder is made, even though a valid --data-dir was
  // given.
  EXPECT_FALSE(std::filesystem::exists(temp_ / "bad" / "data"));
}

TEST_F(GameProcessTest, HelpPrintsUsageAndExits) {
  ChildProcess game(TROOPTRAIL_PATH, {"--help"}, OutputFolder("help"));

  EXPECT_EQ(game.WaitForExit(kExitTimeout), 0);
  EXPECT_TRUE(game.Stdout().starts_with("Usage: trooptrail")) << game.Stdout();
  EXPECT_EQ(game.Stderr(), "");
}

TEST_F(GameProcessTest, EveryOptionIsAvailableAndAHeadlessScreenshotIsRefusedOnce) {
  // The folder is created here first, so a missing screenshot cannot be put down to a missing
  // folder.
  const auto shot = OutputFolder("coming") / "s.png";
  ChildProcess game(TROOPTRAIL_PATH,
                    WithDataDir({"--headless", "--frames=1", "--window=540x960", "--screenshot=" + shot.string(),
                                 "--remote-config=config.json", "--consent=agree", "--ads=fill", "--autoplay=2"},
                                "coming"),
                    OutputFolder("coming"));

  EXPECT_EQ(game.WaitForExit(kExitTimeout), 0);
  const std::string log = game.Stderr();
  // Options that the game accepts but cannot carry out would be named in such a log line; none of
  // these may be.
  for (const char* option : {"--window", "--screenshot", "--remote-config", "--consent", "--ads", "--autoplay"}) {
    EXPECT_EQ(Count(log, std::string(option) + " is not available"), 0) << option << "\n" << log;
  }
  // A headless run has no window to take a picture of, and says so.
  EXPECT_EQ(Count(log, "--screenshot needs a window: a headless run does not write " + shot.string()), 1) << log;
  EXPECT_FALSE(std::filesystem::exists(shot));
}

// No frame or time limit is passed, so the signal is the only thing in the test that asks the game
// to stop.
TEST_F(GameProcessTest, StopSignalQuitsCleanly) {
  struct Case {
    int signal;
    bool headless;
  };
  const Case cases[] = {{SIGTERM, true}, {SIGINT, true}, {SIGTERM, false}};
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "signal " << c.signal << (c.headless ? " headless" : " paced"));
    const std::string name = "signal" + std::to_string(run++);
    std::vector<std::string> arguments;
    if (c.headless) arguments.push_back("--headless");
    ChildProcess game(TROOPTRAIL_PATH, WithDataDir(arguments, name), OutputFolder(name));

    // A signal sent too early could meet the default handling, which ends the process without an
    // exit code, so the test waits until the game reports that it has started.
    ASSERT_TRUE(game.WaitForStderr("Started", 10s)) << game.Stderr();
    game.Signal(c.signal);
    // Exit code 0 shows that the game handled the signal and returned normally; a child ended by
    // the signal itself would give nothing.
    EXPECT_EQ(game.WaitForExit(kExitTimeout), 0);
    EXPECT_EQ(Count(game.Stderr(), "Quit after "), 1) << game.Stderr();
  }
}

}  // namespace
}  // namespace tt

namespace tt {
namespace {

class GameStartUpTest : public engine::TempFolderTest {};

// At 1/60 s each, 600 headless frames are 10 s of loop time, which must be enough to load and
// reach the menu. The record is then read back from disk after the process has gone.
TEST_F(GameStartUpTest, AHeadlessRunReachesTheMenuAndSavesAFreshRecordOnQuit) {
  const auto data = temp_ / "data";
  ChildProcess game(TROOPTRAIL_PATH, {"--headless", "--consent", "agree", "--frames", "600", "--data-dir", data.string()},
                    temp_);
  ASSERT_EQ(game.WaitForExit(kExitTimeout), 0);
  const std::string log = game.Stderr();
  EXPECT_NE(log.find("REMOTE CONFIG LOADED"), std::string::npos) << log;
  EXPECT_NE(log.find("GameManager state change from Menu to Menu"), std::string::npos) << log;

  const auto saved = engine::DataFolder(data).ReadAll("kzpp");
  ASSERT_TRUE(saved);
  // The ordered variant keeps members as they stand in the file; the plain json type would sort
  // them by name and hide a changed order.
  const nlohmann::ordered_json record = nlohmann::ordered_json::parse(Encryptor::DecryptBase64(*saved));
  std::vector<std::string> members;
  for (const auto& [name, value] : record.items()) members.push_back(name);
  EXPECT_EQ(members, (std::vector<std::string>{"Level", "globalLevelDoneCount", "tutorialDone", "startingUnits", "coins",
                                               "allCoinsCollected", "itemsData", "musicOn", "sfxOn", "hapticOn",
                                               "settingsOn", "appQuitTime", "finishedTutorials", "antiResurection"}));
  // A billion minutes is about 1,901 years, so a present-day clock passes, at roughly 1.06
  // billion, while an unset 0 or a count from 1970 does not.
  EXPECT_GT(record["appQuitTime"].get<double>(), 1.0e9) << "set by the quit: minutes since year one";
  EXPECT_EQ(engine::DataFolder(data).ReadAll("prefs.json").value_or("").find("ADSPersonalization") != std::string::npos, true);
}

// Both files are planted before the start, so their content can only vanish through the run. No
// limit is given either: the game has to exit by itself once it has cleared them.
TEST_F(GameStartUpTest, ClearAllGameFilesDeletesTheSaveAndTheStoredSettings) {
  const auto data = temp_ / "data";
  engine::DataFolder(data).WriteAll("kzpp", "old progress");
  engine::DataFolder(data).WriteAll("prefs.json", R"({"ADSPersonalization":1})");
  ChildProcess game(TROOPTRAIL_PATH, {"--headless", "--clear-all-game-files", "--data-dir", data.string()}, temp_);
  ASSERT_EQ(game.WaitForExit(kExitTimeout), 0);
  EXPECT_NE(game.Stderr().find("All data cleared!"), std::string::npos) << game.Stderr();
  // Checked after the exit, so a fresh record written while quitting would fail the test too.
  EXPECT_FALSE(engine::DataFolder(data).Exists("kzpp"));
  // A deleted file and one that lost just this key both pass.
  EXPECT_EQ(engine::DataFolder(data).ReadAll("prefs.json").value_or("{}").find("ADSPersonalization"), std::string::npos);
}

// Standard output carries one JSON object per line and nothing else: any stray text there makes
// the parse throw and fails the test.
TEST_F(GameProcessTest, TheBotPlaysLevelsFromTheMenuAndReportsEachOnALine) {
  ChildProcess game(TROOPTRAIL_PATH, WithDataDir({"--headless", "--consent=agree", "--autoplay=2"}, "autoplay"),
                    OutputFolder("autoplay"));
  ASSERT_EQ(game.WaitForExit(kExitTimeout), 0) << game.Stderr();
  std::istringstream lines(game.Stdout());
  std::string line;
  // Counts the reports and is also the level number expected next, starting from 0.
  int level = 0;
  while (std::getline(lines, line)) {
    const nlohmann::json report = nlohmann::json::parse(line);
    EXPECT_EQ(report["level"], level) << line;
    EXPECT_EQ(report["result"], "win") << line;
    EXPECT_GE(report["stages"].get<int>(), 1) << line;
    EXPECT_GE(report["routes"].size(), 1u) << line;
    EXPECT_EQ(report["routes"][0][0], "start") << "a route starts where the soldiers stand: " << line;
    EXPECT_GT(report["coins"].get<int>(), 0) << line;
    EXPECT_GT(report["largest_army"].get<int>(), 1) << line;
    EXPECT_GT(report["seconds"].get<double>(), 1.0) << line;
    // The first level has no yardstick; the second runs into it.
    EXPECT_EQ(report["multiplier"].is_null(), level == 0) << line;
    ++level;
  }
  // Without this check a run that printed nothing would pass, as the loop body would never
  // execute.
  EXPECT_EQ(level, 2);
}

// The stored answer is 1 for agree and 0 for decline. Both runs must also win their level, so the
// consent window may not hold up the bot.
TEST_F(GameProcessTest, WithoutAConsentAnswerTheBotTapsAgreeInTheWindowAndPlays) {
  struct Case {
    const char* run;
    std::vector<std::string> arguments;
    int stored;
  };
  // A given answer stands: the bot's tap must not overturn it.
  const Case cases[] = {{"tapped", {"--headless", "--autoplay=1"}, 1},
                        {"given", {"--headless", "--autoplay=1", "--consent=decline"}, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.run);
    ChildProcess game(TROOPTRAIL_PATH, WithDataDir(c.arguments, c.run), OutputFolder(c.run));
    ASSERT_EQ(game.WaitForExit(kExitTimeout), 0) << game.Stderr();
    EXPECT_EQ(Count(game.Stdout(), "\"result\":\"win\""), 1) << game.Stdout();
    const nlohmann::json prefs =
        nlohmann::json::parse(engine::DataFolder(temp_ / c.run / "data").ReadAll("prefs.json").value_or("{}"));
    // The fallback 2 matches neither answer, so a missing file or key fails instead of passing as
    // a decline.
    EXPECT_EQ(prefs.value("ADSPersonalization", 2), c.stored) << prefs.dump();
  }
}

}  // namespace
}  // namespace tt

namespace tt {
namespace {

// Runs of the game over data it cannot play as stored.
class BadValuesProcessTest : public engine::TempFolderTest {
 protected:
  std::filesystem::path DataDir(const std::string& run) const { return temp_ / run / "data"; }
  // Encrypts the text as the game's own save is, so that the game rejects its values and not its
  // encoding.
  void WriteSave(const std::string& run, std::string_view json) const {
    engine::DataFolder(DataDir(run)).WriteAll("kzpp", Encryptor::EncryptBase64(json));
  }
  nlohmann::json Saved(const std::string& run) const {
    return nlohmann::json::parse(Encryptor::DecryptBase64(engine::DataFolder(DataDir(run)).ReadAll("kzpp").value_or("")));
  }
};

// Each case has one bad field, the repair the log must name and the level then played. Saves
// without a Level start at 0, and a repaired one is played at its new value: -5 becomes 0.
TEST_F(BadValuesProcessTest, ASaveTheGameCannotPlayIsRepairedWithOneWarningAndTheBotPlaysOn) {
  struct Case {
    const char* save;
    const char* repair;
    int level;  // the one played
  };
  const Case cases[] = {
      {R"({"Level":2147483647})", "(Level 2147483647 -> 999999)", 999999},
      {R"({"Level":-5})", "(Level -5 -> 0)", 0},
      {R"({"startingUnits":-3})", "(startingUnits -3 -> 1)", 0},
      {R"({"itemsData":[{"Type":0,"SelectedItem":99,"UnlockedItems":[0]}]})", "(itemsData[0].SelectedItem 99 -> 0)", 0},
  };
  int run = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.save);
    const std::string name = "save" + std::to_string(run++);
    WriteSave(name, c.save);
    ChildProcess game(TROOPTRAIL_PATH,
                      {"--headless", "--consent=agree", "--autoplay=1", "--data-dir=" + DataDir(name).string()}, temp_ / name);

    ASSERT_EQ(game.WaitForExit(kExitTimeout), 0) << game.Stderr();
    // Parsing the whole output as one document also proves that a single level was reported, since
    // a second object after it would be an error.
    const nlohmann::json report = nlohmann::json::parse(game.Stdout());
    EXPECT_EQ(report["level"], c.level);
    // Only playing on matters here; at level 999999 the bot may well lose.
    EXPECT_TRUE(report["result"] == "win" || report["result"] == "lose") << report;
    const std::string log = game.Stderr();
    EXPECT_EQ(Count(log, "[warning]"), 1) << log;
    EXPECT_EQ(Count(log, "[error]"), 0) << log;
    EXPECT_EQ(Count(log, std::string(c.repair) + "; kept as kzpp.bad"), 1) << log;
    // The set-aside file must equal the planted save byte for byte, so it holds the values from
    // before the repair.
    EXPECT_EQ(engine::DataFolder(DataDir(name)).ReadAll("kzpp.bad"), Encryptor::EncryptBase64(c.save));
  }
}

TEST_F(BadValuesProcessTest, ABrokenShippedLevelStopsTheStartWithItsFileAndFieldAndExitCode1) {
  // A game of its own next to a copy of the data, one stage file broken.
  const std::filesystem::path game = temp_ / "game";
  // The data here is a real copy, so breaking a stage file leaves the shipped one as it was.
  const std::filesystem::path program = CopyOfGame(game);
  const std::filesystem::path stage = game / "data" / "levels" / "stages" / "first_soldier.json";
  std::string text = engine::DataFolder(stage.parent_path()).ReadAll("first_soldier.json").value();
  // The 12 characters replaced are exactly "Length": 25 with its quotes. If the stage no longer
  // holds that text, replace throws and the test fails at once. 1e400 is valid JSON but beyond the
  // largest double, about 1.8e308.
  text.replace(text.find("\"Length\": 25"), 12, "\"Length\": 1e400");
  engine::DataFolder(stage.parent_path()).WriteAll("first_soldier.json", text);

  ChildProcess run(program,
                   {"--headless", "--consent=agree", "--autoplay=1", "--data-dir=" + DataDir("broken").string()}, temp_);

  EXPECT_EQ(run.WaitForExit(kExitTimeout), 1);
  EXPECT_EQ(Count(run.Stderr(), stage.string() + ": Length is out of range"), 1) << run.Stderr();
  // No level report was printed, so the start stopped before any play.
  EXPECT_EQ(run.Stdout(), "");
}

// Forty levels keep the bot busy well past the fourth, so the kill lands in the middle of play and
// no quit can do the saving.
TEST_F(BadValuesProcessTest, AGameKilledAfterSomeWonLevelsKeepsThem) {
  ChildProcess game(TROOPTRAIL_PATH, {"--headless", "--consent=agree", "--autoplay=40", "--data-dir=" + DataDir("kill").string()},
                    temp_);
  ASSERT_TRUE(game.WaitForStderr(R"(level_started {"Level_id":"4.1"})", kExitTimeout)) << game.Stderr();
  game.Signal(SIGKILL);
  // The result is nothing, as a signal ended the child. The call still matters: once it is reaped,
  // the save can no longer change under the read below.
  game.WaitForExit(kExitTimeout);

  const nlohmann::json saved = Saved("kill");
  // Level counts from 0, so three wins store 3 while the log calls the next level 4. More is
  // allowed because the kill may land later.
  EXPECT_GE(saved["Level"].get<int>(), 3) << "three levels were won before the fourth started";
  EXPECT_GT(saved["coins"].get<int>(), 0);
}

}  // namespace
}  // namespace tt
