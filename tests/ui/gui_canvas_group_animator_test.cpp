/*
 * Checks how GUICanvasGroupAnimator fades a part of a screen in and out. The fixture begins with
 * the part switched off at alpha 0. OpenPanel() switches it on at once and isPanelVisible follows
 * when the fade ends; ClosePanel() switches it off at the end of its own fade. One table compares
 * game time with real time, and the last test closes and reopens the part midway.
 */
#include "ui/gui_canvas_group_animator.h"

#include <gtest/gtest.h>

#include <ostream>

#include "panel_fixture.h"
#include "platform/tween/case_name.h"
#include "platform/tween/tweens.h"
#include "platform/ui/canvas_group.h"

namespace tt {
namespace {

// A part of a screen, hidden, with its canvas group on a child as a screen builds it.
class GUICanvasGroupAnimatorTest : public test::PanelTest {
 protected:
  // Runs after the member initialisers below, so the group and the animator already exist.
  GUICanvasGroupAnimatorTest() {
    group.SetAlpha(0);
    group.gameObject().SetActive(false);
  }

  engine::GameObject& holder = world.CreateGameObject("Holder", &gui.transform());
  // Members are initialised in the order of declaration: the holder, the group on its child, then
  // the animator, which therefore finds the group in place.
  engine::CanvasGroup& group = [this]() -> engine::CanvasGroup& {
    engine::GameObject& view = world.CreateGameObject("Part", &holder.transform());
    return view.AddComponent<engine::CanvasGroup>();
  }();
  GUICanvasGroupAnimator& animator = holder.AddComponent<GUICanvasGroupAnimator>();
};

struct OpenCase {
  const char* name;
  bool independentTimer;
  float timeScale;
  bool opened;  // after the popup time of real time
};

void PrintTo(const OpenCase& row, std::ostream* out) { *out << row.name; }

class GUICanvasGroupAnimatorOpen : public GUICanvasGroupAnimatorTest,
                                  public ::testing::WithParamInterface<OpenCase> {};

TEST_P(GUICanvasGroupAnimatorOpen, FadesInOverThePopupTimeOnItsClock) {
  const OpenCase& row = GetParam();
  world.time().SetTimeScale(row.timeScale);
  animator.OpenPanel(row.independentTimer);
  EXPECT_TRUE(group.gameObject().activeSelf());
  // Stops one frame before the 0.3 s are over, 17 of 18 frames at 60 a second, so the next step is
  // the deciding one.
  Wait(0.3f - 1.0f / 60);
  EXPECT_FALSE(animator.isPanelVisible);
  Step();
  EXPECT_EQ(animator.isPanelVisible, row.opened);
  EXPECT_EQ(group.alpha(), row.opened ? 1.0f : 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Parts, GUICanvasGroupAnimatorOpen,
                         ::testing::Values(OpenCase{"GameTime", false, 1, true},
                                           OpenCase{"GameTimeStandsStillWhileFrozen", false, 0, false},
                                           OpenCase{"RealTimeRunsWhileFrozen", true, 0, true}),
                         engine::testing::CaseName());

TEST_F(GUICanvasGroupAnimatorTest, ClosesOverThePopupHideTimeAndOpensAgainMidway) {
  animator.OpenPanel(false);
  Wait(1);
  animator.OpenPanel(false);
  EXPECT_EQ(world.system<engine::Tweens>().Count(), 0) << "an open part does not fade again";
  animator.ClosePanel();
  // 11 of the 12 frames that 0.2 s take; the part has to stay on until the last.
  Wait(0.2f - 1.0f / 60);
  EXPECT_TRUE(group.gameObject().activeSelf());
  Step();
  EXPECT_FALSE(group.gameObject().activeSelf());
  EXPECT_FALSE(animator.isPanelVisible);

  animator.OpenPanel(false);
  Wait(0.1f);
  // Closed and reopened within one frame, with a third of the 0.3 s fade-in done.
  animator.ClosePanel();
  animator.OpenPanel(false);
  Wait(1);
  EXPECT_TRUE(group.gameObject().activeSelf()) << "the dropped close does not switch the part off";
  EXPECT_TRUE(animator.isPanelVisible);
}

}  // namespace
}  // namespace tt
