// The bot in the real game: it goes on only through what a player taps.
#include "app/autoplay/autoplay.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "app/autoplay/button_finder.h"
#include "content/main_scene_fixture.h"
#include "platform/core/transform.h"
#include "platform/log/log_capture.h"
#include "platform/storage/temp_folder_fixture.h"
#include "platform/ui/button.h"
#include "services/gdpr_controller.h"
#include "ui/lose_gui_panel.h"
#include "ui/rate_me.h"
#include "ui/shop_panel.h"
#include "ui/win_gui_panel.h"

namespace tt {
namespace {

class AutoplayTest : public test::MainSceneTest {
 protected:
  engine::Button& StartButton() {
    return *PanelNamed("Menu")->GetComponentInChildren<engine::Button>();
  }
  std::ostringstream lines;
};

TEST_F(AutoplayTest, TapsTheMenuToPlayOnce) {
  // The fading menu still sees the route's press and release; only taps in the menu count.
  int clicks = 0;
  StartButton().onClick().AddListener([&] { clicks += game->GameState() == GameState::Menu; });
  Autoplay bot(world, 1, lines, nullptr);
  ASSERT_TRUE(StepUntil([&] { return game->GameState() == GameState::Gameplay; }, 2));
  EXPECT_EQ(clicks, 1) << "the level started without the menu's button";
  Step(60);
  EXPECT_EQ(clicks, 1);
}

// Coins for a skin before the second level: the bot opens the marked shop, buys, wears what it
// bought and closes the shop before it taps to play.
TEST_F(AutoplayTest, BuysAndWearsASkinWhenTheMenuMarksTheShop) {
  game->Progress.coins = 250;
  ShowLevel(1);
  ASSERT_TRUE(IsShown(*PanelNamed("Menu"), "ShopNotification"));
  bool done = false;
  Autoplay bot(world, 1, lines, [&] { done = true; });
  ASSERT_TRUE(StepUntil([&] { return done; }, 90));
  const ShopItemData& skins = game->Progress.SkinsData();
  ASSERT_EQ(skins.UnlockedItems.size(), 2u);
  EXPECT_EQ(skins.SelectedItem, skins.UnlockedItems[1]) << "the bought skin is worn";
  EXPECT_FALSE(ShopPanel::instance()->IsOpen());
  const nlohmann::json line = nlohmann::json::parse(lines.str());
  EXPECT_EQ(line["skin"], skins.UnlockedItems[1]) << line;
  EXPECT_EQ(line["result"], "win") << line;
}

// The mark goes by the price alone: with the first page owned there is nothing to buy, and the
// bot gives up on the shop, says so once, and plays.
TEST_F(AutoplayTest, GivesUpOnAShopWithNothingToBuyAndPlays) {
  game->Progress.SkinsData().UnlockedItems = {0, 1, 2, 3, 4, 5, 6, 7, 8};
  game->Progress.coins = 100000;
  ShowLevel(1);
  engine::LogCapture log;
  bool done = false;
  Autoplay bot(world, 1, lines, [&] { done = true; });
  ASSERT_TRUE(StepUntil([&] { return done; }, 90));
  int giveUps = 0;
  for (const engine::LogLine& entry : log.Lines()) giveUps += entry.text.find("gave up shopping") != std::string::npos;
  EXPECT_EQ(giveUps, 1);
  EXPECT_EQ(game->Progress.SkinsData().SelectedItem, 0);
  EXPECT_EQ(nlohmann::json::parse(lines.str())["skin"], 0);
}

// A level won with the ad network filling (the roulette claimed) or not (no thanks); the third
// level, so that the rate-us prompt comes up over the win screen first.
class AutoplayWinTest : public test::MainSceneTest, public ::testing::WithParamInterface<engine::AdFill> {
 protected:
  AutoplayWinTest() : MainSceneTest({.remoteConfigSource = "", .adFill = GetParam()}) {}
};

TEST_P(AutoplayWinTest, WinsThroughTheWinScreensButtons) {
  ShowLevel(2);
  const int bank = game->Progress.coins;
  WinGuiPanel& screen = *PanelNamed("GameoverWin")->GetComponent<WinGuiPanel>();
  int claims = 0;
  int refusals = 0;
  int closes = 0;
  screen.RateBox->exit->onClick().AddListener([&] { ++closes; });
  screen.RvButton->onClick().AddListener([&] { ++claims; });
  screen.NoThanksButton->onClick().AddListener([&] { ++refusals; });
  std::ostringstream lines;
  bool done = false;
  Autoplay bot(world, 1, lines, [&] { done = true; });
  ASSERT_TRUE(StepUntil([&] { return done; }, 90));
  EXPECT_EQ(game->GameState(), GameState::Menu);
  EXPECT_EQ(closes, 1) << "the rate-us prompt is closed before the screen's choice";

  const nlohmann::json line = nlohmann::json::parse(lines.str());
  ASSERT_EQ(line["result"], "win") << line;
  const int coins = line["coins"];
  EXPECT_GT(coins, 0);
  EXPECT_EQ(game->Progress.Level, 3) << "the next level waits behind the menu";
  if (GetParam() == engine::AdFill::Fill) {
    EXPECT_EQ(claims, 1);
    EXPECT_EQ(refusals, 0);
    ASSERT_TRUE(line["roulette"].is_number_integer()) << line;
    EXPECT_EQ(game->Progress.coins, bank + coins * line["roulette"].get<int>());
  } else {
    EXPECT_EQ(claims, 0) << "the claim is off without an ad";
    EXPECT_EQ(refusals, 1);
    EXPECT_TRUE(line["roulette"].is_null()) << line;
    EXPECT_EQ(game->Progress.coins, bank + coins);
  }
  EXPECT_EQ(line["revived"], false);
}

INSTANTIATE_TEST_SUITE_P(Ads, AutoplayWinTest, ::testing::Values(engine::AdFill::Fill, engine::AdFill::NoFill),
                         [](const auto& param) { return param.param == engine::AdFill::Fill ? "Fill" : "NoFill"; });

// Remote values in which a revive adds no soldier, so the stage lost is lost again; in a folder
// of its own, made before the game's.
struct NoReviveSoldiers {
  NoReviveSoldiers() { std::ofstream(path) << R"({"revive_army": "0"})"; }
  engine::TempFolder folder;
  std::filesystem::path path = folder.path() / "remote.json";
};

// A level lost on its first stage (the weakest route, and again after a revive), with the ad
// network filling (one revive, then no thanks) or not (no thanks at once).
class AutoplayLoseTest : private NoReviveSoldiers,
                         public test::MainSceneTest,
                         public ::testing::WithParamInterface<engine::AdFill> {
 protected:
  AutoplayLoseTest() : MainSceneTest({.remoteConfigSource = NoReviveSoldiers::path.string(), .adFill = GetParam()}) {}
};

TEST_P(AutoplayLoseTest, RevivesOnceWhenAnAdIsOfferedThenGivesUp) {
  ShowLevel(1);
  const int bank = game->Progress.coins;
  LoseGuiPanel& screen = *PanelNamed("GameoverLose")->GetComponent<LoseGuiPanel>();
  int revives = 0;
  int refusals = 0;
  screen.RvButton->onClick().AddListener([&] { ++revives; });
  screen.NoThanksButton->onClick().AddListener([&] { ++refusals; });
  std::ostringstream lines;
  bool done = false;
  Autoplay bot(world, 1, lines, [&] { done = true; }, Autoplay::Strategy::LoseFirstStage);
  ASSERT_TRUE(StepUntil([&] { return done; }, 120));
  EXPECT_EQ(game->GameState(), GameState::Menu);

  const nlohmann::json line = nlohmann::json::parse(lines.str());
  EXPECT_EQ(line["result"], "lose") << line;
  const bool fill = GetParam() == engine::AdFill::Fill;
  EXPECT_EQ(line["revived"], fill) << line;
  EXPECT_EQ(revives, fill ? 1 : 0);
  EXPECT_EQ(refusals, 1);
  EXPECT_EQ(line["routes"].size(), fill ? 2u : 1u) << "the lost stage is drawn again after the revive";
  EXPECT_TRUE(line["roulette"].is_null());
  EXPECT_EQ(game->Progress.coins, bank) << "a lost level banks nothing";
  EXPECT_EQ(game->Progress.Level, 1) << "the same level waits behind the menu";
}

INSTANTIATE_TEST_SUITE_P(Ads, AutoplayLoseTest, ::testing::Values(engine::AdFill::Fill, engine::AdFill::NoFill),
                         [](const auto& param) { return param.param == engine::AdFill::Fill ? "Fill" : "NoFill"; });

// The first start, with no answer kept: the bot answers the consent window with a tap on Agree.
class AutoplayFirstStartTest : public test::GameServicesTest {};

TEST_F(AutoplayFirstStartTest, TapsAgreeThenPlays) {
  std::ostringstream lines;
  Autoplay bot(world, 1, lines, nullptr);
  RegisterScenes(world);
  world.LoadSceneAsync(0);
  ASSERT_TRUE(StepUntilDone([&] {
    const GameManager* game = GameManager::instance();
    return game && game->GameState() == GameState::Gameplay;
  }));
  EXPECT_EQ(app.prefs().GetInt(std::string(GDPRController::kConsentKey), -1), 1);
}

}  // namespace
}  // namespace tt
