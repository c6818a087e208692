/*
 * Checks the life of a single GUIPanel: its start state, its fades, when it takes input and which
 * events it runs. Panel() builds one, a step lets it start, and ShowPanel() and HidePanel() then
 * drive it, while Watch() notes the events in journal so that their order can be compared.
 * Visibility, alpha and the interactable flag change at different moments and are checked
 * separately. Tables cover the panel types and settings; single tests cover a frozen game and a
 * show and a hide that interrupt each other.
 */
#include "ui/gui_panel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "panel_fixture.h"
#include "platform/log/log_capture.h"
#include "platform/tween/case_name.h"
#include "platform/tween/tweens.h"

namespace tt {
namespace {

using Journal = std::vector<std::string>;

using GUIPanelTest = test::PanelTest;

// The first two flags go into the panel's settings; the other values are what its view has to show
// after the first step.
struct StartCase {
  const char* name;
  bool isPanelVisible;
  bool switchInteractable;
  bool active, interactable;
  float alpha;
};

void PrintTo(const StartCase& row, std::ostream* out) { *out << row.name; }

class GUIPanelStart : public GUIPanelTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(GUIPanelStart, PutsItsViewInTheStartStateAndRegisters) {
  const StartCase& row = GetParam();
  GUIPanel& panel = Panel(PanelNameID::Menu, {.isPanelVisible = row.isPanelVisible,
                                              .switchInteractable = row.switchInteractable});
  Step();
  EXPECT_EQ(panel.view()->gameObject().activeSelf(), row.active);
  EXPECT_EQ(panel.view()->alpha(), row.alpha);
  EXPECT_EQ(panel.view()->interactable(), row.interactable);
  ASSERT_EQ(system.allGuiPanels.size(), 1u);
  EXPECT_EQ(system.allGuiPanels[0].Get(), &panel);
}

// In the last row the view is off with alpha 0 and yet interactable, because a panel without
// switchInteractable leaves that flag as it was.
INSTANTIATE_TEST_SUITE_P(
    Panel, GUIPanelStart,
    ::testing::Values(StartCase{"Visible", true, true, true, true, 1},
                      StartCase{"Hidden", false, true, false, false, 0},
                      StartCase{"HiddenLeavesTheFlagAloneWithoutSwitching", false, false, false, true, 0}),
    engine::testing::CaseName());

struct ShowCase {
  const char* name;
  PanelType type;
  float fadeSeconds;
};

void PrintTo(const ShowCase& row, std::ostream* out) { *out << row.name; }

class GUIPanelShow : public GUIPanelTest, public ::testing::WithParamInterface<ShowCase> {};

TEST_P(GUIPanelShow, FadesInOverItsTypesTimeAndTakesInputAfterTheScreenTime) {
  const ShowCase& row = GetParam();
  GUIPanel& panel = Panel(PanelNameID::Gameplay, {.panelType = row.type});
  Watch(panel);
  Step();
  panel.ShowPanel();
  // PreShow runs and the view is switched on inside ShowPanel() itself, before any frame has
  // passed.
  EXPECT_EQ(journal, Journal{"PreShow"});
  EXPECT_TRUE(panel.view()->gameObject().activeSelf());

  // Frames are counted from 1, so 0 means not seen yet, and each variable keeps the first frame
  // that matched.
  int visibleFrame = 0, interactableFrame = 0;
  for (int frame = 1; frame <= 60; ++frame) {
    Step();
    if (!visibleFrame && panel.isPanelVisible) visibleFrame = frame;
    if (!interactableFrame && panel.view()->interactable()) interactableFrame = frame;
    if (!visibleFrame) {
      EXPECT_LT(panel.view()->alpha(), 1);
    }
  }
  // 0.5 s are 30 frames and 0.3 s are 18. The product is rounded because 0.3 has no exact float
  // value.
  EXPECT_EQ(visibleFrame, std::lround(row.fadeSeconds * 60));
  // A popup is therefore fully visible from frame 18 but takes input from frame 30 on.
  EXPECT_EQ(interactableFrame, 30) << "the screen time, 0.5 s, for both types";
  EXPECT_TRUE(Shown(panel));
  EXPECT_EQ(journal, (Journal{"PreShow", "PostShow"}));
}

INSTANTIATE_TEST_SUITE_P(Panel, GUIPanelShow,
                         ::testing::Values(ShowCase{"Screen", PanelType::Screen, 0.5f},
                                           ShowCase{"Popup", PanelType::Popup, 0.3f}),
                         engine::testing::CaseName());

TEST_F(GUIPanelTest, TakesInputInRealTimeWhileTheGameIsFrozen) {
  GUIPanel& panel = Panel(PanelNameID::Menu);
  Step();
  world.time().SetTimeScale(0);
  panel.ShowPanel();
  // The wait for input counts real time and ends here, while the fade has not moved because no
  // game time has passed.
  Wait(0.5f);
  EXPECT_TRUE(panel.view()->interactable());
  EXPECT_EQ(panel.view()->alpha(), 0) << "the fade runs in game time";
  world.time().SetTimeScale(1);
  // With the clock running again, the fade gets the 0.5 s of game time it still needs.
  Wait(0.5f);
  EXPECT_TRUE(Shown(panel));
}

TEST_F(GUIPanelTest, ShowingAShownPanelRunsNoEventAndStartsNoFade) {
  GUIPanel& panel = Panel(PanelNameID::Menu, {.isPanelVisible = true});
  Watch(panel);
  Step();
  panel.ShowPanel();
  EXPECT_TRUE(journal.empty());
  // Fades run as tweens of the world, so a count of zero shows that none was started.
  EXPECT_EQ(world.system<engine::Tweens>().Count(), 0);
}

struct HideCase {
  const char* name;
  PanelType type;
  GUIPanelAnimType anim;
  // When true, the view's object is switched off at the end of the hide; when false, it stays
  // active with alpha 0.
  bool enabelAndDisableGO;
  float seconds;  // until the hide ends
};

void PrintTo(const HideCase& row, std::ostream* out) { *out << row.name; }

class GUIPanelHide : public GUIPanelTest, public ::testing::WithParamInterface<HideCase> {};

TEST_P(GUIPanelHide, StopsInputAtOnceAndEndsAfterItsFade) {
  const HideCase& row = GetParam();
  GUIPanel& panel = Panel(PanelNameID::Menu, {.panelType = row.type,
                                              .guiPanelAnimType = row.anim,
                                              .enabelAndDisableGO = row.enabelAndDisableGO,
                                              .isPanelVisible = true});
  Watch(panel);
  Step();
  panel.HidePanel();
  EXPECT_FALSE(panel.view()->interactable());
  // The Pop row has 0 seconds: its hide is over when HidePanel() returns, so there is no state in
  // between to look at.
  if (row.seconds > 0) {
    EXPECT_EQ(journal, Journal{"PreHide"});
    // Stops a frame early: 0.25 s are 15 frames, so 14 pass here and the step below is the last.
    Wait(row.seconds - 1.0f / 60);
    EXPECT_TRUE(panel.isPanelVisible) << "visible until the fade ends";
    EXPECT_GT(panel.view()->alpha(), 0);
    Step();
  }
  EXPECT_EQ(journal, (Journal{"PreHide", "PostHide"}));
  EXPECT_FALSE(panel.isPanelVisible);
  EXPECT_EQ(panel.view()->alpha(), 0);
  EXPECT_EQ(panel.view()->gameObject().activeSelf(), !row.enabelAndDisableGO);
  // Cleared so that the journal shows just what the second hide does: nothing when the view was
  // switched off, its events again when it stayed active.
  journal.clear();
  panel.HidePanel();
  EXPECT_EQ(journal.empty(), row.enabelAndDisableGO) << "a hidden panel hides again only while its view is active";
}

INSTANTIATE_TEST_SUITE_P(
    Panel, GUIPanelHide,
    ::testing::Values(HideCase{"ScreenFades", PanelType::Screen, GUIPanelAnimType::Fade, true, 0.25f},
                      HideCase{"PopupFades", PanelType::Popup, GUIPanelAnimType::Fade, true, 0.2f},
                      HideCase{"PopsAtOnce", PanelType::Screen, GUIPanelAnimType::Pop, true, 0},
                      HideCase{"KeepsItsViewActive", PanelType::Screen, GUIPanelAnimType::Fade, false, 0.25f}),
    engine::testing::CaseName());

TEST_F(GUIPanelTest, ShownAgainWhileFadingOutStaysShown) {
  GUIPanel& panel = Panel(PanelNameID::Menu, {.isPanelVisible = true});
  Watch(panel);
  Step();
  panel.HidePanel();
  Wait(0.1f);
  const float faded = panel.view()->alpha();
  // isPanelVisible is still true during a fade-out, so ShowPanel() cannot take that flag alone as
  // a reason to do nothing.
  panel.ShowPanel();
  Step();
  EXPECT_GT(panel.view()->alpha(), faded) << "the fade-in starts from where the fade-out was";
  Wait(1);
  EXPECT_TRUE(Shown(panel));
  EXPECT_TRUE(panel.view()->interactable());
  // There is no PostHide: the interrupted hide loses its ending, which would otherwise have
  // switched the view off during the wait.
  EXPECT_EQ(journal, (Journal{"PreHide", "PreShow", "PostShow"}));
}

TEST_F(GUIPanelTest, HiddenWhileFadingInNeverTakesInputNorBecomesVisible) {
  GUIPanel& panel = Panel(PanelNameID::Menu);
  Watch(panel);
  Step();
  panel.ShowPanel();
  // Less than the 0.5 s of the screen time, so the panel is neither visible nor interactable when
  // the hide begins.
  Wait(0.2f);
  panel.HidePanel();
  // Runs well past the moment when the interrupted show would have turned input on, so a timer
  // left behind would be noticed.
  Wait(1);
  EXPECT_TRUE(Hidden(panel));
  EXPECT_FALSE(panel.view()->interactable());
  // PostShow is missing because the fade-in did not reach its end.
  EXPECT_EQ(journal, (Journal{"PreShow", "PreHide", "PostHide"}));
}

TEST_F(GUIPanelTest, InteractableOffForThreeSecondsOfGameTime) {
  GUIPanel& panel = Panel(PanelNameID::Menu, {.isPanelVisible = true});
  Step();
  panel.ChangeInteractableOffForTime();
  EXPECT_FALSE(panel.view()->interactable());
  // The two waits bracket the three seconds: still off at 2.9 s, on again by 3.1 s.
  Wait(2.9f);
  EXPECT_FALSE(panel.view()->interactable());
  Wait(0.2f);
  EXPECT_TRUE(panel.view()->interactable());
}

TEST_F(GUIPanelTest, WithoutACanvasGroupWarnsAndIsNeverShown) {
  // Set up before the panel exists, so the warning from its start is caught.
  engine::LogCapture log;
  engine::GameObject& root = world.CreateGameObject("Bare", &gui.transform());
  root.SetActive(false);
  // The panel has a child but no canvas group on it, so it is the group that is missing and not
  // the view's object.
  world.CreateGameObject("Child", &root.transform());
  GUIPanel& panel = root.AddComponent<GUIPanel>();
  root.SetActive(true);
  Step();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "GUI_Panel: CanvasGroup not found"));
  // The calls that follow have to do no harm on a panel without a view, whether made directly or
  // through system.
  panel.ShowPanel();
  panel.HidePanel();
  system.OpenPanel(PanelNameID::Menu, true, true);
  Wait(1);
  EXPECT_FALSE(panel.isPanelVisible);
  // The panel's own object stays on; without a group there is nothing for it to switch off.
  EXPECT_TRUE(root.activeSelf());
}

}  // namespace
}  // namespace tt
