/*
 * Checks the menu of the running game: the level number, the prompt that starts play, the coin
 * counter and the debug line that marks the menu as ready for taps. MenuTest looks the menu up
 * after the scene has started and drives it with taps and with changes to the game's progress.
 * MenuTakesTapsLine captures the log instead and counts that line over a full round from the menu
 * into play and back.
 */
#include <gtest/gtest.h>


#include <algorithm>

#include "content/main_scene_fixture.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/log/log_capture.h"
#include "platform/ui/format_thousands.h"
#include "platform/ui/text.h"
#include "ui/currency_panel.h"
#include "ui/gui_menu_panel.h"

namespace tt {
namespace {

// The real game's menu, tapped with the pointer as a player taps it.
class MenuTest : public test::MainSceneTest {
 protected:
  // The menu can be looked up once the base has brought up the scene; after a fatal failure there
  // it stays null.
  void SetUp() override {
    MainSceneTest::SetUp();
    if (HasFatalFailure()) return;
    menu = GuiMenuPanel::instance();
    ASSERT_NE(menu, nullptr);
  }
  std::string CoinCounter() {
    return world.FindObjectOfType<CurrencyPanel>()->CurrencyText->text();
  }

  GuiMenuPanel* menu = nullptr;
};

TEST_F(MenuTest, ShowsTheLevelCountedFromOne) {
  EXPECT_EQ(menu->LevelNumberText->text(), "LEVEL 1") << "the game's first menu";
  // The stored index starts at zero and the text at one, so index 4 reads "LEVEL 5".
  for (const auto& [index, shown] : {std::pair{4, "LEVEL 5"}, std::pair{41, "LEVEL 42"}}) {
    ShowLevel(index);
    EXPECT_EQ(menu->LevelNumberText->text(), shown);
  }
  // Written past the game's own calls, so the new text has to come from OnLevelReload(): index 9
  // reads "LEVEL 10".
  game->Progress.Level = 9;
  menu->OnLevelReload();
  EXPECT_EQ(menu->LevelNumberText->text(), "LEVEL 10");
}

TEST_F(MenuTest, ATapOnThePromptStartsPlayAndHidesIt) {
  ASSERT_TRUE(menu->TapToPlayPanel->activeSelf());
  TapOn(*menu->TapToPlayPanel);
  EXPECT_TRUE(StepUntil([&] { return game->GameState() == GameState::Gameplay; }, 1));
  EXPECT_FALSE(menu->TapToPlayPanel->activeSelf());

  ShowLevel(game->Progress.Level);
  EXPECT_TRUE(menu->TapToPlayPanel->activeSelf()) << "shown again on entering the menu";
}

TEST_F(MenuTest, StartingOutsideTheMenuDoesNothing) {
  StartFromMenu();
  // Read after play has begun, so a change by the time of the check would come from the second
  // StartLevel().
  const int started = game->Progress.globalLevelDoneCount;
  menu->StartLevel();
  Step(3);
  EXPECT_EQ(game->GameState(), GameState::Gameplay);
  EXPECT_EQ(game->Progress.globalLevelDoneCount, started) << "no second start";
}

// The debug line the boot timing tool waits for, captured from the start-up on.
class MenuTakesTapsLine : public test::MainSceneTest {
 protected:
  // Members are built before SetUp() runs, so the Debug level and the capture are in place when
  // the first menu comes up. The destructor sets Info again for the tests that follow.
  struct DebugLevel {
    DebugLevel() { engine::log::SetLevel(engine::LogLevel::Debug); }
    ~DebugLevel() { engine::log::SetLevel(engine::LogLevel::Info); }
  } debug;
  engine::LogCapture log;

  long Lines() const {
    const auto lines = log.Lines();
    return std::count_if(lines.begin(), lines.end(), [](const engine::LogLine& l) { return l.text == "Menu takes taps"; });
  }
};

TEST_F(MenuTakesTapsLine, ComesOnceOnEachEntryIntoTheMenuAndATapThenStartsTheLevel) {
  EXPECT_EQ(Lines(), 1) << "the first menu, at start-up";
  TapOn(*GuiMenuPanel::instance()->TapToPlayPanel);
  EXPECT_TRUE(StepUntil([&] { return game->GameState() == GameState::Gameplay; }, 1));
  EXPECT_EQ(Lines(), 1) << "none while the level starts";
  ShowLevel(game->Progress.Level);
  EXPECT_EQ(Lines(), 2);
}

TEST_F(MenuTest, TheCoinCounterGroupsThousandsAndFollowsTheBalance) {
  // The separator depends on the locale the test runs under, so the expected texts are put
  // together from it.
  const std::string separator = engine::ThousandsSeparatorOf(std::locale(""));
  struct Case {
    int coins;
    std::string shown;
  };
  for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{12345, "12" + separator + "345"},
                        Case{1234567, "1" + separator + "234" + separator + "567"}}) {
    EXPECT_EQ(CoinCounterText(c.coins), c.shown + " <sprite name=\"Coin\">") << c.coins;
  }
  // The starting balance is not fixed here, so the counter is compared with CoinCounterText(),
  // whose format the table above has checked.
  EXPECT_EQ(CoinCounter(), CoinCounterText(game->Progress.coins));
  game->AddCoins(1500);
  EXPECT_EQ(CoinCounter(), CoinCounterText(game->Progress.coins)) << "refreshed on the update";
}

}  // namespace
}  // namespace tt
