/*
 * Runs sequences of window events through WindowLifecycle and hands each pause value it returns to
 * a World, whose probe component writes what it hears to a journal. Each case compares that
 * journal and the close flag with what the sequence should leave.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/probe.h"
#include "platform/render/window_lifecycle.h"
#include "platform/tween/case_name.h"

namespace engine {
namespace {

using enum WindowEvent;

struct Case {
  std::string name;
  std::vector<WindowEvent> events;
  std::vector<std::string> notifications;  // what a component hears, in order
  bool closeRequested = false;
};

class WindowLifecycleTest : public ::testing::TestWithParam<Case> {};

// The window feeds the world exactly what Apply returns.
TEST_P(WindowLifecycleTest, PausesAndResumesOnlyOnChanges) {
  std::vector<std::string> journal;  // outlives the world, whose end the probe notes too
  World world;
  world.CreateGameObject("listener").AddComponent<testing::Probe>(journal, "game");
  // Drops anything the probe noted while it was being added, so that only the events below count.
  journal.clear();

  WindowLifecycle lifecycle;
  for (const WindowEvent event : GetParam().events) {
    // The condition asks whether Apply returned a value, not whether it is true: a returned false
    // must still reach the world as a resume.
    if (const std::optional<bool> paused = lifecycle.Apply(event)) world.NotifyApplicationPause(*paused);
  }
  EXPECT_EQ(journal, GetParam().notifications);
  EXPECT_EQ(lifecycle.closeRequested(), GetParam().closeRequested);
}

// In RestoredButUnfocusedStaysPaused, Minimized pauses, FocusLost adds nothing, and Restored sends
// no resume because the focus is still missing.
INSTANTIATE_TEST_SUITE_P(
    Events, WindowLifecycleTest,
    ::testing::Values(
        Case{"OpeningFocusedSaysNothing", {Shown, FocusGained}, {}},
        Case{"LosingFocusPausesRegainingResumes", {FocusLost, FocusGained}, {"game.Pause(true)", "game.Pause(false)"}},
        Case{"RepeatedLossPausesOnce", {FocusLost, FocusLost, FocusGained, FocusGained},
             {"game.Pause(true)", "game.Pause(false)"}},
        Case{"MinimisingPausesRestoringResumes", {Minimized, Restored}, {"game.Pause(true)", "game.Pause(false)"}},
        Case{"MinimisingAlsoLosesFocus", {FocusLost, Minimized, Restored, FocusGained},
             {"game.Pause(true)", "game.Pause(false)"}},
        Case{"RestoredButUnfocusedStaysPaused", {Minimized, FocusLost, Restored}, {"game.Pause(true)"}},
        Case{"HidingPausesShowingResumes", {Hidden, Shown}, {"game.Pause(true)", "game.Pause(false)"}},
        Case{"ClosingAsksToQuitWithoutPausing", {CloseRequested}, {}, true}),
    testing::CaseName());

}  // namespace
}  // namespace engine
