/*
 * Checks how GUIManager turns changes of the game's state into shown panels, and how a button
 * press locks the input for a while. ChangeState() sends the message, the manager opens the
 * matching panel through system, and panelHistory keeps the entries. The fixture builds a panel
 * for each id up to Pause; the tests wait for delays and fades to pass and then compare ShownIds()
 * and the history. Further fixtures add a button to the shown menu or switch the interface off by
 * configuration.
 */
#include "ui/gui_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>

#include "flow/game_state.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "panel_fixture.h"
#include "platform/tween/case_name.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "ui/gui_event_system_lock.h"

namespace tt {
namespace {

using History = std::vector<PanelNameID>;

// Sends just the message, the new state first and the one being left second. Nothing here checks
// that the two fit together, so a test has to name a sensible previous state itself.
void ChangeState(GameState state, GameState previous = GameState::SplashScreen) {
  Messenger<GameState, GameState>::Broadcast(Message::PreGameStateChange, state, previous);
}

// One panel of every id, hidden and registered.
class GUIManagerTest : public test::PanelTest {
 protected:
  // Counts on the ids running from 0 to Pause without a gap, because Of() uses an id as the index
  // into panels.
  GUIManagerTest() {
    for (int id = 0; id <= static_cast<int>(PanelNameID::Pause); ++id)
      panels.push_back(&Panel(static_cast<PanelNameID>(id)));
    // Panels register when they start, which takes a frame; before that the manager could not find
    // them.
    Step();
  }
  GUIPanel& Of(PanelNameID id) const { return *panels[static_cast<std::size_t>(id)]; }
  // The ids whose panels are shown.
  std::vector<PanelNameID> ShownIds() const {
    // Follows the order of the ids and not the order of opening, so it says which panels are shown
    // but not since when.
    std::vector<PanelNameID> shown;
    for (const GUIPanel* panel : panels)
      if (Shown(*panel)) shown.push_back(panel->nameID);
    return shown;
  }

  std::vector<GUIPanel*> panels;
};

struct StateCase {
  const char* name;
  GameState state;
  // Empty for a state that opens nothing; the menu is then expected to be still on show.
  std::optional<PanelNameID> opened;
  History history;  // after entering the menu first
};

void PrintTo(const StateCase& row, std::ostream* out) { *out << row.name; }

class GUIManagerStates : public GUIManagerTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(GUIManagerStates, OpenTheirScreenInPlaceOfTheMenu) {
  const StateCase& row = GetParam();
  ChangeState(GameState::Menu);
  Wait(1);
  ChangeState(row.state, GameState::Menu);
  // Has to outlast the slowest row: the lose screen waits 1.5 s before it opens and then still
  // fades in.
  Wait(2);
  EXPECT_EQ(ShownIds(), History{row.opened.value_or(PanelNameID::Menu)});
  EXPECT_EQ(system.panelHistory, row.history);
}

constexpr PanelNameID kMenu = PanelNameID::Menu;
// The first row enters the menu twice and still expects a single entry. Settings and Pause are
// shown on top of the history, which stays at the menu.
INSTANTIATE_TEST_SUITE_P(
    GameStates, GUIManagerStates,
    ::testing::Values(StateCase{"Menu", GameState::Menu, kMenu, {kMenu}},
                      StateCase{"Gameplay", GameState::Gameplay, PanelNameID::Gameplay, {kMenu, PanelNameID::Gameplay}},
                      StateCase{"GameOverWin", GameState::GameOverWin, PanelNameID::GameoverWin,
                                {kMenu, PanelNameID::GameoverWin}},
                      StateCase{"GameOverLose", GameState::GameOverLose, PanelNameID::GameoverLose,
                                {kMenu, PanelNameID::GameoverLose}},
                      StateCase{"SettingsLeaveNoEntry", GameState::Settings, PanelNameID::Settings, {kMenu}},
                      StateCase{"PauseLeavesNoEntry", GameState::Pause, PanelNameID::Pause, {kMenu}},
                      StateCase{"PreGameplay", GameState::PreGameplay, std::nullopt, {kMenu}},
                      StateCase{"PostGameplay", GameState::PostGameplay, std::nullopt, {kMenu}},
                      StateCase{"SplashScreen", GameState::SplashScreen, std::nullopt, {kMenu}}),
    engine::testing::CaseName());

// A restart during the delay: the restarted level keeps its gameplay screen.
TEST_F(GUIManagerTest, TheLoseScreenOpensAfterItsDelayOnlyWhileTheGameIsStillLost) {
  ChangeState(GameState::Gameplay);
  Wait(1);
  ChangeState(GameState::GameOverLose, GameState::Gameplay);
  // One frame before the delay is over, so the lose screen must not be in the history yet.
  Wait(1.5f - 1.0f / 60);
  EXPECT_EQ(system.panelHistory, History{PanelNameID::Gameplay});
  // The restart passes through both states within one frame, just before the delayed opening is
  // due.
  ChangeState(GameState::PreGameplay, GameState::GameOverLose);
  ChangeState(GameState::Gameplay, GameState::PreGameplay);
  Wait(1);
  // The history is checked as well as the shown panels, since it would also betray a lose screen
  // that opened and was replaced.
  EXPECT_EQ(std::count(system.panelHistory.begin(), system.panelHistory.end(), PanelNameID::GameoverLose), 0);
  EXPECT_EQ(ShownIds(), History{PanelNameID::Gameplay});
}

TEST_F(GUIManagerTest, ClosingSettingsOrPauseGoesBackToTheirScreen) {
  GUIManager& manager = *GUIManager::instance();
  manager.OpenMenuPanel();
  Wait(1);
  manager.OpenSettingsPanel();
  Wait(1);
  manager.CloseSettingsPanel();
  Wait(1);
  EXPECT_EQ(ShownIds(), History{kMenu});
  manager.OpenGameplayPanel();
  Wait(1);
  manager.OpenPausePanel();
  Wait(1);
  manager.ClosePausePanel();
  Wait(1);
  EXPECT_EQ(ShownIds(), History{PanelNameID::Gameplay});
  // Closing the pause panel adds a second entry for gameplay, while going back from settings adds
  // none for the menu.
  EXPECT_EQ(system.panelHistory, (History{kMenu, PanelNameID::Gameplay, PanelNameID::Gameplay}));
}

// A button on the shown menu, wired as the screens wire theirs: the action, then the lock.
class GUIManagerButton : public GUIManagerTest {
 protected:
  // The base constructor has already built the panels, so the button can be placed on the menu's
  // view.
  GUIManagerButton() {
    engine::GameObject& object = world.CreateGameObject("Button", &Of(kMenu).view()->transform());
    object.AddComponent<engine::RectTransform>().SetSizeDelta({400, 200});
    object.AddComponent<engine::Image>();
    object.AddComponent<engine::Button>().onClick().AddListener([this] {
      ++clicks;
      Of(kMenu).ButtonOnClick();
    });
    GUIManager::instance()->OpenMenuPanel();
    // A panel takes input some time after it is shown, so a click right after opening would be
    // lost.
    Wait(1);
  }
  // Pressed in one frame, released in the next, on the button at the screen's centre.
  void Click() {
    // The two steps run both scheduled frames, so the click has been handled when this returns.
    script.Press(NextFrame(), {540, 960}).Release(NextFrame() + 1);
    Step(2);
  }

  int clicks = 0;
  GUIEventSystemLock& lock = *GUIEventSystemLock::instance();
};

TEST_F(GUIManagerButton, APressLocksAllInputForTheLockTime) {
  Click();
  ASSERT_EQ(clicks, 1);
  EXPECT_TRUE(lock.locked);
  Step(4);
  lock.LockForTime();  // 4 frames in: does not extend the lock
  Click();
  EXPECT_EQ(clicks, 1) << "no press is delivered while locked";
  // Six frames have passed since the lock began: the 4 stepped above and the 2 of the blocked
  // click. 0.2 s are 12 frames at 60 a second; had the second LockForTime() started the time
  // again, the count would reach 4 + 12 = 16.
  int lockedFrames = 6;
  // The limit of 60 ends the loop if the lock stays closed, and the check below then fails instead
  // of hanging.
  while (lock.locked && lockedFrames < 60) {
    Step();
    ++lockedFrames;
  }
  EXPECT_EQ(lockedFrames, 12) << "0.2 s after the first press";
  EXPECT_TRUE(world.system<engine::EventSystem>().enabled());
  Click();
  EXPECT_EQ(clicks, 2);
}

TEST_F(GUIManagerButton, InputComesBackWhenTheLockGoes) {
  Click();
  ASSERT_TRUE(lock.locked);
  // No time passes between this and the checks, so the input has to come back at once and not when
  // the lock time is over.
  gui.SetActive(false);
  EXPECT_TRUE(world.system<engine::EventSystem>().enabled());
  EXPECT_FALSE(lock.locked);
}

class GUIManagerHidden : public test::PanelTest {
 protected:
  // The setting goes in through the base constructor, so it already holds when the interface
  // starts.
  GUIManagerHidden() : PanelTest(ShortTimes([](GUIConfiguration& c) { c.GuiVisible = false; })) {}
};

TEST_F(GUIManagerHidden, HidesTheWholeInterfaceWhenTheConfigurationSaysSo) {
  Step();
  const engine::CanvasGroup* group = gui.GetComponent<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->alpha(), 0);
}

TEST_F(GUIManagerTest, ASecondOneDestroysItselfAndOpensNothing) {
  engine::GameObject& other = world.CreateGameObject("OtherManager");
  other.AddComponent<GUIManager>();
  Step();
  // OtherManager was created without a parent, so a single root means that the whole object is
  // gone and not just its component.
  EXPECT_EQ(world.activeScene().rootCount(), 1);
  ChangeState(GameState::Gameplay);
  // Two living managers would each answer the broadcast and leave two entries.
  EXPECT_EQ(system.panelHistory, History{PanelNameID::Gameplay}) << "opened once";
}

}  // namespace
}  // namespace tt
