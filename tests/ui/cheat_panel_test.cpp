// The real game's cheat panel, opened and used with the pointer and the keyboard as a tester does.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "content/main_scene_fixture.h"
#include "flow/playable_bounds.h"
#include "foundation/assets_configuration.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "platform/storage/temp_folder_fixture.h"
#include "platform/ui/text.h"
#include "services/ads_manager.h"
#include "services/gdpr_controller.h"
#include "ui/ads_debug_panel.h"
#include "ui/cheat_panel.h"
#include "ui/gui_menu_panel.h"

namespace tt {
namespace {

// Finds the game's CheatPanel in the scene that MainSceneTest builds and records what the panel
// announces. The tests work on it through TapOn() and the typed keyboard, so the panel has to be
// opened with OpenPanel() before its fields and buttons can be used.
class CheatPanelTest : public test::MainSceneTest {
 protected:
  using MainSceneTest::MainSceneTest;
  // A fatal failure in the base SetUp() only returns from that function, so it is checked here
  // before the world is searched.
  void SetUp() override {
    MainSceneTest::SetUp();
    if (HasFatalFailure()) return;
    cheats = world.FindObjectOfType<CheatPanel>();
    ASSERT_NE(cheats, nullptr);
    Messenger<int>::AddListener(Message::SkinUnlocked, this, &CheatPanelTest::OnSkinUnlocked);
  }
  // The listener is bound to this fixture, so it has to go before the fixture is destroyed.
  // GoogleTest also calls TearDown() after a failed SetUp(), when the listener may not have been
  // added yet.
  void TearDown() override { Messenger<int>::RemoveListener(Message::SkinUnlocked, this, &CheatPanelTest::OnSkinUnlocked); }
  void OnSkinUnlocked(const int& count) { unlockedCounts.push_back(count); }

  void TapOpener(int times) {
    for (int i = 0; i < times; ++i) TapOn(cheats->OpenPanelButton->gameObject());
  }
  bool Open() const { return cheats->Panel->activeInHierarchy(); }
  // The ASSERT_TRUE leaves this helper and not the test that called it, so a test goes on after a
  // panel that failed to open.
  void OpenPanel() {
    TapOpener(CheatPanel::kTapsToOpen);
    ASSERT_TRUE(Open());
  }
  // Focuses the field with a tap, types into it from the keyboard, then taps the button.
  void TypeAndPress(engine::InputField& field, const std::string& typed, engine::Button& button) {
    TapOn(field.gameObject());
    // The text is scheduled for the frame after the current one; the two steps let that frame run
    // before the field is read.
    pointer.Type(world.time().frameCount() + 1, typed);
    Step(2);
    // Proves that the raw text arrived, so a wrong result after the tap comes from the button's
    // handling and not from the typing.
    ASSERT_EQ(field.text(), typed);
    TapOn(button.gameObject());
  }

  // Belongs to the scene; null until SetUp() has found it.
  CheatPanel* cheats = nullptr;
  // One entry for each broadcast in order of arrival, so a repeated count shows up twice.
  std::vector<int> unlockedCounts;
};

TEST_F(CheatPanelTest, FiveQuickTapsOpenThePanelAndAPauseStartsTheCountAgain) {
  TapOpener(4);
  EXPECT_FALSE(Open());
  Step(120);  // two seconds
  // If the first four taps still counted, this one would be the fifth and would open the panel.
  TapOpener(1);
  EXPECT_FALSE(Open()) << "the pause forgot the first four";
  // Together with the single tap after the pause these make 1 + 4 = 5, so that tap has to count as
  // the first of a new series.
  TapOpener(4);
  EXPECT_TRUE(Open()) << "five quick taps since the pause";
  EXPECT_EQ(game->GameState(), GameState::Menu) << "the opener's taps never start the level";

  TapOn(cheats->CloseButton->gameObject());
  EXPECT_FALSE(Open());
}

TEST_F(CheatPanelTest, AddsTheTypedCoinsAndIgnoresTextThatIsNoWholeNumber) {
  OpenPanel();
  game->AddCoins(100);
  struct Case {
    const char* typed;
    int coins;  // after pressing, from 100
  };
  // The number is added to 100: " 7 " loses its spaces and gives 107, -30 gives 70, and -1000
  // stops at 0 instead of -900. Letters, empty text, a fraction and a number too large for an int
  // leave the 100 alone.
  for (const Case c : {Case{"250", 350}, Case{" 7 ", 107}, Case{"-30", 70}, Case{"-1000", 0}, Case{"abc", 100},
                       Case{"", 100}, Case{"1.5", 100}, Case{"99999999999", 100}}) {
    SCOPED_TRACE(c.typed);
    // The balance is put back to 100 for each row while the collected total runs on, which is why
    // that total is read again below.
    game->Progress.coins = 100;
    const int collected = game->Progress.allCoinsCollected;
    TapOn(cheats->VcInputField->gameObject());
    // TypeAndPress() requires the field to hold exactly the typed text, so each row starts from an
    // empty field.
    cheats->VcInputField->SetText("");
    TypeAndPress(*cheats->VcInputField, c.typed, *cheats->VcButton);
    EXPECT_EQ(game->Progress.coins, c.coins);
    // A gain counts as collected and a loss does not: 250 adds 350 - 100 = 250, while -30 adds
    // max(0, -30) = 0.
    EXPECT_EQ(game->Progress.allCoinsCollected, collected + std::max(0, c.coins - 100)) << "spending collects nothing";
  }
}

TEST_F(CheatPanelTest, ChangesTheLevelRebuildsItAndShowsItsNumberOnTheMenu) {
  OpenPanel();
  GuiMenuPanel& menu = *GuiMenuPanel::instance();
  struct Case {
    const char* typed;
    int index;  // stored afterwards, from 4
    bool rebuilt;
  };
  // Levels are typed counting from one and stored counting from zero, so 12 is stored as 11. 0 and
  // -3 are held at index 0 and 2000000 at kHighestLevel; text that is no whole number keeps index
  // 4 and the standing level.
  for (const Case c : {Case{"12", 11, true}, Case{"7", 6, true}, Case{"1", 0, true}, Case{"0", 0, true},
                       Case{"-3", 0, true}, Case{"2000000", kHighestLevel, true}, Case{"abc", 4, false}, Case{"", 4, false}, Case{"5x", 4, false}}) {
    SCOPED_TRACE(c.typed);
    ShowLevel(4);
    ASSERT_GT(level->LevelContainer->transform().childCount(), 0);
    // The Ref turns false once its object is destroyed, which tells a rebuilt level from one that
    // was left standing.
    const engine::Ref<engine::GameObject> before(&level->LevelContainer->transform().GetChild(0).gameObject());
    cheats->LevelInputField->SetText("");
    TypeAndPress(*cheats->LevelInputField, c.typed, *cheats->LevelButton);
    EXPECT_EQ(game->Progress.Level, c.index);
    EXPECT_EQ(menu.LevelNumberText->text(), "LEVEL " + std::to_string(c.index + 1));
    EXPECT_EQ(static_cast<bool>(before), !c.rebuilt) << "the old level's stages are gone once rebuilt";
    ASSERT_GT(level->LevelContainer->transform().childCount(), 0) << "a level stands behind the menu";
    EXPECT_EQ(game->GameState(), GameState::Menu);
  }
}

TEST_F(CheatPanelTest, UnlocksEverySkinInListOrderAndAnnouncesTheCountEvenWhenNothingIsLeft) {
  OpenPanel();
  const std::vector<ShopItemSO>& items = AssetsConfiguration::instance().AllShopItems;
  ASSERT_GT(items.size(), 3u);
  // Starting with 0 and 3 owned makes the order visible: owned skins keep their place and the
  // missing ones follow in the order of AllShopItems.
  game->Progress.SkinsData().UnlockedItems = {0, 3};
  std::vector<int> expected{0, 3};
  for (const ShopItemSO& item : items)
    if (item.ID != 0 && item.ID != 3) expected.push_back(item.ID);
  TapOn(cheats->AllSkinsButton->gameObject());
  EXPECT_EQ(game->Progress.SkinsData().UnlockedItems, expected);
  TapOn(cheats->AllSkinsButton->gameObject());
  EXPECT_EQ(game->Progress.SkinsData().UnlockedItems, expected);
  const int all = static_cast<int>(items.size());
  // Both presses announce the number of all items, not of the newly unlocked ones, which would be
  // zero the second time.
  EXPECT_EQ(unlockedCounts, (std::vector<int>{all, all}));
}

TEST_F(CheatPanelTest, TheAdDebuggerShowsTheNetworksStateAndFollowsIt) {
  OpenPanel();
  // The first expected text says "loaded", so the rewarded ad has to be ready before the panel is
  // opened.
  ASSERT_TRUE(StepUntil([&] { return services.ads.IsRewardedReady(AdsManager::instance()->RewardedUnitID); }, 5));
  TapOn(cheats->AdsDebugButton->gameObject());
  AdsDebugPanel& debug = *cheats->AdsDebugPanel;
  ASSERT_TRUE(debug.gameObject().activeInHierarchy());
  EXPECT_EQ(debug.StateText->text(), "Rewarded ad: loaded\nRetry attempts: 0\nConsent: agreed");

  struct Case {
    int stored;  // "ADSPersonalization"
    const char* shown;
  };
  // Agreed comes last because the final check further down expects that consent again.
  for (const Case c : {Case{0, "declined"}, Case{2, "not answered"}, Case{1, "agreed"}}) {
    app.prefs().SetInt(GDPRController::kConsentKey, c.stored);
    // The stored value changes behind the open panel; one frame has to be enough for the text to
    // follow.
    Step();
    EXPECT_EQ(debug.StateText->text(), std::string("Rewarded ad: loaded\nRetry attempts: 0\nConsent: ") + c.shown);
  }
  AdsManager::instance()->rewardedADSRetryAttempts = 3;
  // An id that no loaded ad belongs to makes the state read "not loaded" while the ad service
  // itself stays as it was.
  AdsManager::instance()->RewardedUnitID = "no such unit";
  Step();
  EXPECT_EQ(debug.StateText->text(), "Rewarded ad: not loaded\nRetry attempts: 3\nConsent: agreed");

  TapOn(debug.CloseButton->gameObject());
  EXPECT_FALSE(debug.gameObject().activeInHierarchy());
  EXPECT_TRUE(Open()) << "back to the cheats";
}

// Remote values that switch the opener off; in a folder of their own, made before the game's.
struct CheatButtonOff {
  // The temporary stream is closed at the end of the statement, so the file is complete before the
  // game can read it.
  CheatButtonOff() { std::ofstream(path) << R"({"cheat_button": "0"})"; }
  engine::TempFolder folder;
  // Has to stay below folder: members are initialised in the order of declaration, and the path is
  // built from the folder's.
  std::filesystem::path path = folder.path() / "remote.json";
};

// CheatButtonOff has to be the first base. Bases are built in order and destroyed in reverse, so
// the file is there when CheatPanelTest receives its path and the folder outlives the game.
class CheatButtonOffTest : private CheatButtonOff, public CheatPanelTest {
 protected:
  CheatButtonOffTest() : CheatPanelTest({.remoteConfigSource = CheatButtonOff::path.string()}) {}
};

TEST_F(CheatButtonOffTest, TheOpenerDoesNothingAndItsCornerPlaysLikeTheRestOfTheMenu) {
  ASSERT_EQ(RemoteConfig::GetInt(RemoteConfig::IsCheatButtonEnabled), 0);
  // Calls the click handler directly, since the switched-off button gets no taps; even the full
  // number of calls must not open the panel.
  for (int i = 0; i < CheatPanel::kTapsToOpen; ++i) cheats->OpenPanelClick();
  EXPECT_FALSE(Open());
  EXPECT_FALSE(cheats->OpenPanelButton->gameObject().activeInHierarchy());
  TapOpener(1);
  EXPECT_TRUE(StepUntil([&] { return game->GameState() == GameState::Gameplay; }, 1)) << "the tap reached the tap to play";
  EXPECT_FALSE(Open());
}

// Whole numbers as a person types them; anything else reads as nothing.
TEST(ParseWholeNumber, ReadsSignedDecimalsOnly) {
  struct Case {
    const char* text;
    std::optional<int> value;
  };
  // 2147483648 is one above the highest 32-bit int and reads as nothing, while -2147483648 is the
  // lowest and is accepted. That one is written as a subtraction because the literal 2147483648
  // does not fit in an int.
  for (const Case c : {Case{"12", 12}, Case{"-3", -3}, Case{"+4", 4}, Case{" 5\t", 5}, Case{"0", 0},
                       Case{"", std::nullopt}, Case{" ", std::nullopt}, Case{"abc", std::nullopt},
                       Case{"1e3", std::nullopt}, Case{"+-1", std::nullopt}, Case{"2147483648", std::nullopt},
                       Case{"-2147483648", -2147483647 - 1}}) {
    EXPECT_EQ(ParseWholeNumber(c.text), c.value) << c.text;
  }
}

}  // namespace
}  // namespace tt
