/*
 * Drives one panel system with a few screens in 1/60 s frames and checks what it shows, hides,
 * records as history and names as current. The screens are built first and register on a stepped
 * frame, so a test that adds one must step again before opening it. Fade tests count frames on
 * either side of a deadline, while the table tests run a list of openings and closings and compare
 * the history. The back key arrives through scripted input on a frame still to come, so those
 * tests have to step after scheduling it.
 */
#include "ui/gui_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "foundation/gui_configuration.h"
#include "panel_fixture.h"
#include "platform/tween/case_name.h"

namespace tt {
namespace {

using History = std::vector<PanelNameID>;
constexpr PanelNameID kMenu = PanelNameID::Menu;
constexpr PanelNameID kGameplay = PanelNameID::Gameplay;
constexpr PanelNameID kWin = PanelNameID::GameoverWin;

// A menu, a gameplay screen and a win screen, all hidden and registered.
class GUISystemTest : public test::PanelTest {
 protected:
  // The panel members below are built before this body runs, so this one frame registers all
  // three.
  GUISystemTest() { Step(); }

  GUIPanel& menu = Panel(kMenu);
  GUIPanel& gameplay = Panel(kGameplay);
  GUIPanel& win = Panel(kWin);
};

// Both fades start at the opening and are checked one frame before and at their end. The hide time
// of 0.25 s is 15 frames: after 14 the menu is still visible, and the 15th hides it. Another 14
// frames and one more make 30, the 0.5 s show time, and only then does the new screen take input.
TEST_F(GUISystemTest, OpeningAScreenHidesTheShownOneAndTakesInputAfterTheScreenTime) {
  system.OpenPanel(kMenu, true, true);
  Wait(1);
  ASSERT_TRUE(Shown(menu));
  system.OpenPanel(kGameplay, true, true);
  EXPECT_FALSE(menu.view()->interactable()) << "the hidden screen stops taking input at once";
  Wait(0.25f - 1.0f / 60);
  EXPECT_TRUE(menu.isPanelVisible) << "fading out over the hide time";
  Step();
  EXPECT_TRUE(Hidden(menu));
  Wait(0.25f - 1.0f / 60);
  EXPECT_FALSE(gameplay.view()->interactable());
  Step();
  EXPECT_TRUE(gameplay.view()->interactable());
  EXPECT_TRUE(Shown(gameplay));
  EXPECT_EQ(system.currentPanel, kGameplay);
}

// Twelve frames (0.2 s) are short of the 30 that a screen needs to fade in, so the second opening
// finds the menu unfinished and leaves it alone. Both screens end up shown.
TEST_F(GUISystemTest, APanelStillFadingInIsNotHiddenByTheNextOpening) {
  system.OpenPanel(kMenu, true, true);
  Wait(0.2f);
  system.OpenPanel(kGameplay, true, true);
  Wait(1);
  EXPECT_TRUE(Shown(menu));
  EXPECT_TRUE(Shown(gameplay));
}

TEST_F(GUISystemTest, EveryPanelOfAnIdOpensAndAnUnknownIdDoesNothing) {
  // Shares its id with the fixture's gameplay panel, so one opening has to reach both.
  GUIPanel& second = Panel(kGameplay);
  Step();
  system.OpenPanel(kMenu, true, false);
  // No panel with this id was built, so neither the current panel nor the history may change.
  system.OpenPanel(PanelNameID::Pause, true, true);
  EXPECT_EQ(system.currentPanel, kMenu);
  EXPECT_EQ(system.panelHistory, History{kMenu});
  system.OpenPanel(static_cast<int>(kGameplay));
  Wait(1);
  EXPECT_TRUE(Shown(gameplay));
  EXPECT_TRUE(Shown(second));
  EXPECT_TRUE(Shown(menu)) << "opening by number hides nothing";
}

struct HistoryCase {
  const char* name;
  std::function<void(GUISystem&)> steps;
  History history;
  PanelNameID current;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name instead of
// its raw bytes.
void PrintTo(const HistoryCase& row, std::ostream* out) { *out << row.name; }

class GUISystemHistory : public GUISystemTest, public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(GUISystemHistory, FollowsTheOpeningsAndClosings) {
  const HistoryCase& row = GetParam();
  // No frame passes between the steps and the checks, so history and current panel must be updated
  // within the calls themselves, not when a fade ends.
  row.steps(system);
  EXPECT_EQ(system.panelHistory, row.history);
  EXPECT_EQ(system.currentPanel, row.current);
}

void Open(GUISystem& s, PanelNameID id) { s.OpenPanel(id, true, true); }

// Closing the latest entry removes it, but closing an earlier one removes nothing: {Menu,
// Gameplay, GameoverWin} stays whole and the current panel becomes Gameplay, the last but one. A
// popup touches the history neither when it opens nor when it closes.
INSTANTIATE_TEST_SUITE_P(
    Panels, GUISystemHistory,
    ::testing::Values(
        HistoryCase{"ALevelWon", [](GUISystem& s) { Open(s, kMenu), Open(s, kGameplay), Open(s, kWin); },
                    {kMenu, kGameplay, kWin}, kWin},
        HistoryCase{"TheMenuStartsItAfresh",
                    [](GUISystem& s) { Open(s, kMenu), Open(s, kGameplay), Open(s, kWin), Open(s, kMenu); },
                    {kMenu}, kMenu},
        HistoryCase{"RepeatsAreKept", [](GUISystem& s) { Open(s, kMenu), Open(s, kGameplay), Open(s, kGameplay); },
                    {kMenu, kGameplay, kGameplay}, kGameplay},
        HistoryCase{"APopupLeavesNoEntry", [](GUISystem& s) { Open(s, kMenu), s.OpenPopup(kGameplay); }, {kMenu},
                    kGameplay},
        HistoryCase{"ClosingTheLatestDropsIt",
                    [](GUISystem& s) { Open(s, kMenu), Open(s, kGameplay), s.ClosePanel(kGameplay, true); }, {kMenu},
                    kMenu},
        HistoryCase{"ClosingAnEarlierOneKeepsTheHistory",
                    [](GUISystem& s) { Open(s, kMenu), Open(s, kGameplay), Open(s, kWin), s.ClosePanel(kMenu, true); },
                    {kMenu, kGameplay, kWin}, kGameplay},
        HistoryCase{"AClosedPopupLeavesTheHistory",
                    [](GUISystem& s) { Open(s, kMenu), Open(s, kGameplay), s.ClosePopup(kGameplay); },
                    {kMenu, kGameplay}, kMenu}),
    engine::testing::CaseName());

TEST_F(GUISystemTest, TheLastFromTheHistoryIsTheLastButOneTheOnlyOneOrTheMenu) {
  EXPECT_EQ(system.GetLastFromHistory(), kMenu);
  system.panelHistory = {kGameplay};
  EXPECT_EQ(system.GetLastFromHistory(), kGameplay);
  system.panelHistory = {kMenu, kGameplay, kWin};
  EXPECT_EQ(system.GetLastFromHistory(), kGameplay);
}

struct BackCase {
  const char* name;
  History before;
  History after;
  // Has to be the menu or the gameplay screen, since the test checks the gameplay panel for any id
  // but the menu's.
  PanelNameID shown;
};

void PrintTo(const BackCase& row, std::ostream* out) { *out << row.name; }

class GUISystemBack : public GUISystemTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(GUISystemBack, ShowsTheScreenBeforeOnTopOfTheCurrentOne) {
  const BackCase& row = GetParam();
  system.OpenPanel(kWin, false, false);
  Wait(1);
  // Replaced after the opening, so the row's history stands whatever the opening recorded.
  system.panelHistory = row.before;
  script.Back(NextFrame());
  Wait(1);
  EXPECT_EQ(system.panelHistory, row.after);
  EXPECT_TRUE(Shown(row.shown == kMenu ? menu : gameplay));
  EXPECT_TRUE(Shown(win)) << "the back step hides nothing";
  EXPECT_EQ(system.currentPanel, row.shown);
}

// A back step drops the last entry and shows the one before it. With a single entry or none the
// history ends empty and the menu shows.
INSTANTIATE_TEST_SUITE_P(
    Panels, GUISystemBack,
    ::testing::Values(BackCase{"FromAWonLevel", {kMenu, kGameplay, kWin}, {kMenu, kGameplay}, kGameplay},
                      BackCase{"FromPlay", {kMenu, kGameplay}, {kMenu}, kMenu},
                      BackCase{"FromTheMenuClearsIt", {kMenu}, {}, kMenu},
                      BackCase{"WithNoHistory", {}, {}, kMenu}),
    engine::testing::CaseName());

class GUISystemWithoutBackKey : public test::PanelTest {
 protected:
  // The changed configuration goes through the base constructor because it has to be in place
  // before the panel system is built.
  GUISystemWithoutBackKey() : PanelTest(ShortTimes([](GUIConfiguration& c) { c.physicalBackButtonEnable = false; })) {}
};

TEST_F(GUISystemWithoutBackKey, IgnoresIt) {
  GUIPanel& menu = Panel(kMenu);
  // Registers the menu; an unregistered panel would stay hidden even if the key worked.
  Step();
  script.Back(NextFrame());
  Wait(1);
  EXPECT_TRUE(Hidden(menu));
}

TEST_F(GUISystemTest, ASecondOneDestroysItselfAndTheFirstStays) {
  engine::GameObject& other = world.CreateGameObject("OtherGUI");
  other.AddComponent<GUISystem>();
  system.panelHistory = {kMenu, kGameplay, kWin};
  script.Back(NextFrame());
  Wait(1);
  EXPECT_EQ(GUISystem::instance(), &system);
  // The second system sat on a root object of its own, so a count of one shows that the whole
  // object went, not just the component.
  EXPECT_EQ(world.activeScene().rootCount(), 1) << "only the screens' canvas is left";
  EXPECT_EQ(system.panelHistory, (History{kMenu, kGameplay})) << "one back step, not two";
}

}  // namespace
}  // namespace tt
