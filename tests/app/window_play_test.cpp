// A person plays the first level in the game's real window: X pointer events on a virtual display,
// aimed where a headless twin of the same window size shows each element, and the game's state
// read from outside through its log, its save file and its screenshot.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/autoplay/screen_plan.h"
#include "app/child_process.h"
#include "app/virtual_display.h"
#include "app/x_pointer.h"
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
const char* const kAgreed = "ADSPersonalization";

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
  std::unique_ptr<ChildProcess> StartGame(const std::string& run, std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), {"--window", std::to_string(kWindow.x) + "x" + std::to_string(kWindow.y),
                                       "--data-dir", (temp_ / run / "data").string(), "--screenshot",
                                       (temp_ / run / "shot.png").string()});
    return std::make_unique<ChildProcess>(TROOPTRAIL_PATH, arguments, Folder(run),
                                          std::vector<std::string>{display_->Environment(), "SDL_AUDIODRIVER=dummy"});
  }
  bool Answered(const std::string& run) {
    const std::optional<std::string> prefs = engine::DataFolder(temp_ / run / "data").ReadAll("prefs.json");
    return prefs && nlohmann::json::parse(*prefs, nullptr, false).value(kAgreed, 0) == 1;
  }

  std::optional<std::filesystem::path> xvfb_;
  std::optional<std::filesystem::path> xdotool_;
  std::unique_ptr<VirtualDisplay> display_;  // made first, so it stops last
};

// The mean difference of two pictures over a rectangle of window pixels, 0 to 255.
double MeanDifference(const engine::PixelImage& a, const engine::PixelImage& b, const ScreenSpot& spot) {
  double sum = 0;
  int count = 0;
  for (int y = static_cast<int>(spot.corners[0].y); y < static_cast<int>(spot.corners[2].y); ++y) {
    for (int x = static_cast<int>(spot.corners[0].x); x < static_cast<int>(spot.corners[2].x); ++x) {
      if (x < 0 || y < 0 || x >= a.width || y >= a.height) continue;
      for (int channel = 0; channel < 3; ++channel) sum += std::abs(a.Pixel(x, y)[channel] - b.Pixel(x, y)[channel]);
      count += 3;
    }
  }
  return count ? sum / count : 255;
}

// Text is drawn light on the screens' dark panels.
int LightPixels(const engine::PixelImage& image, const ScreenSpot& spot) {
  int light = 0;
  for (int y = static_cast<int>(spot.corners[0].y); y < static_cast<int>(spot.corners[2].y); ++y)
    for (int x = static_cast<int>(spot.corners[0].x); x < static_cast<int>(spot.corners[2].x); ++x)
      light += image.Pixel(x, y).r > 200 && image.Pixel(x, y).g > 200 && image.Pixel(x, y).b > 200;
  return light;
}

TEST_F(WindowPlayTest, APersonAgreesPlaysTheFirstLevelWinsItAndIsBackAtTheMenuOfLevel2WithItsCoins) {
  const auto started = std::chrono::steady_clock::now();
  const ScreenPlan plan =
      PlanFirstLevel(TT_SOURCE_DATA, Folder("twin"), kWindow,
                     {"Menu/StartButton", "Menu/LevelNumber", "Menu/CurrencyPanel", "GameoverWin/NoThanksButton"});
  ASSERT_TRUE(plan.won) << "the headless twin did not win level 0";
  ASSERT_GE(plan.route.size(), 2u);
  ASSERT_TRUE(plan.Spot("Menu/StartButton") && plan.Spot("Menu/LevelNumber") && plan.Spot("Menu/CurrencyPanel"));

  std::unique_ptr<ChildProcess> game = StartGame("play", {"--seed", "7"});
  XPointer mouse(*xdotool_, display_->name(), Folder("xdotool"));
  ASSERT_TRUE(mouse.FindWindow("Troop Trail", 10s)) << game->Stderr();

  // The consent window opens once the start-up services are in; until then a tap meets nothing.
  // The answer is stored the moment it is given.
  for (int tap = 0; tap < 40 && !Answered("play"); ++tap) {
    ASSERT_TRUE(mouse.Tap(plan.agree));
    std::this_thread::sleep_for(250ms);
  }
  ASSERT_TRUE(Answered("play")) << game->Stderr();

  ASSERT_TRUE(game->WaitForStderr("NewPanelReported: Menu", 10s)) << game->Stderr();
  ASSERT_TRUE(mouse.Tap(plan.Spot("Menu/StartButton")->Middle()));
  ASSERT_TRUE(game->WaitForStderr("GameManager state change from PreGameplay to Gameplay", 5s)) << game->Stderr();

  std::this_thread::sleep_for(std::chrono::duration<double>(plan.routeSecondsIntoPlay) + 200ms);
  ASSERT_TRUE(mouse.Drag(plan.route, kDragStep));
  ASSERT_TRUE(game->WaitForStderr("GameManager state change from Gameplay to GameOverWin", 30s)) << game->Stderr();

  const std::optional<ScreenSpot> noThanks = plan.Spot("GameoverWin/NoThanksButton");
  if (!noThanks) GTEST_SKIP() << "won in the window; this build's win screen has no NoThanksButton under GameoverWin";
  // It shows after a delay of game time; taps before it meet the screen behind it.
  std::this_thread::sleep_for(std::chrono::duration<double>(noThanks->secondsIntoState) + 300ms);
  bool atMenu = false;
  for (int tap = 0; tap < 3 && !atMenu; ++tap) {
    ASSERT_TRUE(mouse.Tap(noThanks->Middle()));
    atMenu = game->WaitForStderr("GameManager state change from GameOverWin to Menu", 5s);
  }
  ASSERT_TRUE(atMenu) << game->Stderr();
  // The menu fades in and its counters settle.
  std::this_thread::sleep_for(1500ms);
  game->Signal(SIGTERM);
  ASSERT_EQ(game->WaitForExit(10s), 0) << game->Stderr();
  EXPECT_EQ(game->Stderr().find("[error]"), std::string::npos) << game->Stderr();

  const std::optional<std::string> saved = engine::DataFolder(temp_ / "play" / "data").ReadAll("kzpp");
  ASSERT_TRUE(saved);
  const nlohmann::json record = nlohmann::json::parse(Encryptor::DecryptBase64(*saved));
  EXPECT_EQ(record["Level"], 1) << "level 0 won: the next one, shown as LEVEL 2";
  EXPECT_EQ(record["coins"], plan.coins) << "the win screen credits what the level collected";
  EXPECT_GT(plan.coins, 0);

  // The menu a later start shows for that record, from the same data the window left behind.
  engine::DataFolder reference(temp_ / "reference" / "data");
  reference.WriteAll("kzpp", Encryptor::EncryptBase64(nlohmann::json{{"Level", 1}, {"coins", plan.coins}}.dump()));
  reference.WriteAll("prefs.json", nlohmann::json{{kAgreed, 1}}.dump());
  std::unique_ptr<ChildProcess> later = StartGame("reference", {"--seed", "7", "--seconds", "3"});
  ASSERT_EQ(later->WaitForExit(20s), 0) << later->Stderr();
  const std::optional<engine::PixelImage> played = engine::ReadPng(temp_ / "play" / "shot.png");
  const std::optional<engine::PixelImage> expected = engine::ReadPng(temp_ / "reference" / "shot.png");
  ASSERT_TRUE(played && expected);
  ASSERT_EQ(played->width, kWindow.x);
  ASSERT_EQ(played->height, kWindow.y);
  for (const char* label : {"Menu/LevelNumber", "Menu/CurrencyPanel"}) {
    SCOPED_TRACE(label);
    EXPECT_GT(LightPixels(*played, *plan.Spot(label)), 50) << "its text shows";
    EXPECT_LT(MeanDifference(*played, *expected, *plan.Spot(label)), 4.0) << "it reads as on the reference menu";
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_LT(seconds, 60) << "the whole play takes a minute at most";
  RecordProperty("seconds", std::to_string(seconds));
}

}  // namespace
}  // namespace tt
