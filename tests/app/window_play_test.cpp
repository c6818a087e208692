// A person plays the first level in the game's real window: X pointer events on a virtual display,
// aimed where a headless twin of the same window size shows each element, and the game's state
// read from outside through its log, its save file and its screenshot.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/autoplay/screen_plan.h"
#include "app/game_copy.h"
#include "app/virtual_display.h"
#include "app/windowed_game.h"
#include "flow/encryptor.h"
#include "platform/render/png_file.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/temp_folder_fixture.h"

namespace tt {
namespace {

using namespace std::chrono_literals;

constexpr glm::ivec2 kWindow{540, 960};
constexpr glm::ivec2 kScreen{1080, 1920};
// Slower than a frame at 60 frames a second, so the game sees the finger on every step.
constexpr auto kDragStep = 40ms;

class WindowPlayTest : public engine::TempFolderTest {
 protected:
  void SetUp() override {
    xvfb_ = FindProgram("Xvfb");
    xdotool_ = FindProgram("xdotool");
    if (!xvfb_ || !xdotool_) GTEST_SKIP() << "Xvfb or xdotool is not installed (tools/setup.sh installs both)";
    display_ = VirtualDisplay::Start(*xvfb_, Folder("xvfb"), kScreen, 10s);
    if (!display_) GTEST_SKIP() << "Xvfb could not start an X server: " << temp_ / "xvfb";
  }

  std::filesystem::path Folder(const std::string& name) {
    std::filesystem::create_directories(temp_ / name);
    return temp_ / name;
  }
  std::unique_ptr<WindowedGame> StartGame(const std::string& run, std::vector<std::string> arguments) {
    return std::make_unique<WindowedGame>(TROOPTRAIL_PATH, *display_, *xdotool_, temp_ / run, kWindow, arguments);
  }

  std::optional<std::filesystem::path> xvfb_;
  std::optional<std::filesystem::path> xdotool_;
  std::unique_ptr<VirtualDisplay> display_;  // outlives a test's games, which are its locals
};

// The interface's text is drawn white; nothing of the scene behind its dark panels is as light.
bool IsText(glm::u8vec4 pixel) { return pixel.r > 240 && pixel.g > 240 && pixel.b > 240; }

struct TextMatch {
  int text = 0;    // text pixels of the first picture
  double same = 0;  // the share of text pixels of either picture that are text in both
};

// How the text of two pictures agrees over a rectangle of window pixels.
TextMatch CompareText(const engine::PixelImage& a, const engine::PixelImage& b, const ScreenSpot& spot) {
  int both = 0;
  int either = 0;
  TextMatch match;
  for (int y = std::max(0, static_cast<int>(spot.corners[0].y)); y < std::min(a.height, static_cast<int>(spot.corners[2].y)); ++y) {
    for (int x = std::max(0, static_cast<int>(spot.corners[0].x)); x < std::min(a.width, static_cast<int>(spot.corners[2].x)); ++x) {
      const bool inA = IsText(a.Pixel(x, y));
      const bool inB = IsText(b.Pixel(x, y));
      match.text += inA;
      both += inA && inB;
      either += inA || inB;
    }
  }
  match.same = either ? static_cast<double>(both) / either : 0;
  return match;
}

// A windowed start checks the levels beside its first frames: a level the menu never loads, here
// the last one listed, naming a stage with no file, still stops the game, named, with exit code 1.
TEST_F(WindowPlayTest, ABrokenLevelStopsAWindowedStartWithItsFileAndExitCode1) {
  const std::filesystem::path program = CopyOfGame(Folder("game"));
  const std::filesystem::path level = temp_ / "game" / "data" / "levels" / "levels" / "level_15.json";
  std::string text = engine::DataFolder(level.parent_path()).ReadAll("level_15.json").value();
  text.replace(text.find("fork_in_the_road"), 16, "no_such_stage");
  engine::DataFolder(level.parent_path()).WriteAll("level_15.json", text);

  WindowedGame game(program, *display_, *xdotool_, Folder("broken"), kWindow, {"--consent=agree"});
  const std::string error = level.string() + ": Stages[0] names a stage with no file";
  EXPECT_TRUE(game.WaitForLog(error, 30s)) << game.process().Stderr();
  EXPECT_EQ(game.Quit(), 1) << game.process().Stderr();
}

TEST_F(WindowPlayTest, APersonAgreesPlaysTheFirstLevelWinsItAndIsBackAtTheMenuOfLevel2WithItsCoins) {
  const auto started = std::chrono::steady_clock::now();
  const ScreenPlan plan =
      PlanFirstLevel(TT_SOURCE_DATA, Folder("twin"), kWindow,
                     {"Menu/StartButton", "Menu/LevelNumber", "Menu/CurrencyPanel", "GameoverWin/NoThanksButton"});
  ASSERT_TRUE(plan.won) << "the headless twin did not win level 0";
  ASSERT_GE(plan.route.size(), 2u);
  ASSERT_TRUE(plan.Spot("Menu/StartButton") && plan.Spot("Menu/LevelNumber") && plan.Spot("Menu/CurrencyPanel"));

  std::unique_ptr<WindowedGame> game = StartGame("play", {"--seed", "7"});
  ASSERT_TRUE(game->Shows()) << game->process().Stderr();
  ASSERT_TRUE(game->Agree(plan)) << game->process().Stderr();
  ASSERT_TRUE(game->Play(plan, kDragStep)) << game->process().Stderr();
  ASSERT_TRUE(game->WaitForLog("GameManager state change from Gameplay to GameOverWin", 30s)) << game->process().Stderr();

  const std::optional<ScreenSpot> noThanks = plan.Spot("GameoverWin/NoThanksButton");
  if (!noThanks) GTEST_SKIP() << "won in the window; this build's win screen has no NoThanksButton under GameoverWin";
  // It shows after a delay of game time; taps before it meet the screen behind it.
  std::this_thread::sleep_for(std::chrono::duration<double>(noThanks->secondsIntoState) + 300ms);
  bool atMenu = false;
  for (int tap = 0; tap < 3 && !atMenu; ++tap) {
    ASSERT_TRUE(game->mouse().Tap(noThanks->Middle()));
    atMenu = game->WaitForLog("GameManager state change from GameOverWin to Menu", 5s);
  }
  ASSERT_TRUE(atMenu) << game->process().Stderr();
  // The menu fades in and its counters settle.
  std::this_thread::sleep_for(1500ms);
  ASSERT_EQ(game->Quit(), 0) << game->process().Stderr();
  EXPECT_EQ(game->process().Stderr().find("[error]"), std::string::npos) << game->process().Stderr();

  const std::optional<std::string> saved = engine::DataFolder(game->dataFolder()).ReadAll("kzpp");
  ASSERT_TRUE(saved);
  const nlohmann::json record = nlohmann::json::parse(Encryptor::DecryptBase64(*saved));
  EXPECT_EQ(record["Level"], 1) << "level 0 won: the next one, shown as LEVEL 2";
  EXPECT_EQ(record["coins"], plan.coins) << "the win screen credits what the level collected";
  EXPECT_GT(plan.coins, 0);

  // The menu a later start shows for that record, from the same data the window left behind.
  const std::filesystem::path referenceData = temp_ / "reference" / "data";
  engine::DataFolder(referenceData)
      .WriteAll("kzpp", Encryptor::EncryptBase64(nlohmann::json{{"Level", 1}, {"coins", plan.coins}}.dump()));
  WindowedGame::AnswerConsent(referenceData);
  std::unique_ptr<WindowedGame> later = StartGame("reference", {"--seed", "7"});
  ASSERT_TRUE(later->WaitForLog("NewPanelReported: Menu", 20s)) << later->process().Stderr();
  std::this_thread::sleep_for(1500ms);
  ASSERT_EQ(later->Quit(), 0) << later->process().Stderr();
  const std::optional<engine::PixelImage> played = engine::ReadPng(game->screenshot());
  const std::optional<engine::PixelImage> expected = engine::ReadPng(later->screenshot());
  ASSERT_TRUE(played && expected);
  ASSERT_EQ(played->width, kWindow.x);
  ASSERT_EQ(played->height, kWindow.y);
  for (const char* label : {"Menu/LevelNumber", "Menu/CurrencyPanel"}) {
    SCOPED_TRACE(label);
    const TextMatch match = CompareText(*played, *expected, *plan.Spot(label));
    EXPECT_GT(match.text, 100) << "its text shows";
    // One other digit ("LEVEL 3", or 11 coins) leaves under 0.9 of it the same.
    EXPECT_GT(match.same, 0.95) << "it reads as on the reference menu";
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_LT(seconds, 60) << "the whole play takes a minute at most";
  RecordProperty("seconds", std::to_string(seconds));
}

}  // namespace
}  // namespace tt
