/*
 * Checks how nested canvas groups combine opacity, interactability and raycast blocking for a
 * button beneath them. The fixture builds a full background and, over it, an outer element, an
 * inner one and the button; the table test then adds a group to both elements and reads the result
 * from the draw list, the button and a raycast. The last test leaves the groups out and checks
 * that a button which cannot be used still keeps the press from what lies behind it.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "platform/tween/case_name.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "ui_fixture.h"

namespace engine {
namespace {

// A default-made value leaves a group without effect, so a row names just the flags it changes.
// Designated initialisers must follow the order of these fields.
struct GroupFlags {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;
  bool enabled = true;
};

struct GroupCase {
  const char* name;
  GroupFlags outer;
  GroupFlags inner;
  float alpha;  // of the button's quad
  bool interactable;
  bool buttonHit;  // else the press reaches the background beneath
};

void PrintTo(const GroupCase& row, std::ostream* out) { *out << row.name; }

// background
// outer (group)
//   inner (group)
//     button
class GroupTree : public testing::UiTest, public ::testing::WithParamInterface<GroupCase> {
 protected:
  static void Apply(CanvasGroup& group, const GroupFlags& flags) {
    group.SetAlpha(flags.alpha);
    group.SetInteractable(flags.interactable);
    group.SetBlocksRaycasts(flags.blocksRaycasts);
    group.SetIgnoreParentGroups(flags.ignoreParentGroups);
    group.SetEnabled(flags.enabled);
  }

  // Initialised in declaration order, which matters twice: a parent must exist before its child is
  // made, and the background must come first to lie beneath the rest.
  Image& background = Panel("background", {0, 0}, {1000, 1000});
  RectTransform& outer = Element("outer", {0, 0}, {500, 500});
  RectTransform& inner = Element("inner", {0, 0}, {400, 400}, &outer.transform());
  Image& buttonImage = Panel("button", {0, 0}, {200, 100}, &inner.transform());
  Button& button = buttonImage.gameObject().AddComponent<Button>();
};

TEST_P(GroupTree, MultiplyOpacityAndFlagsDownTheTree) {
  const GroupCase& row = GetParam();
  Apply(outer.gameObject().AddComponent<CanvasGroup>(), row.outer);
  Apply(inner.gameObject().AddComponent<CanvasGroup>(), row.inner);
  buttonImage.SetColor({1, 1, 1, 0.8f});
  ColorBlock untinted;
  untinted.disabled = untinted.normal;  // only the groups change the alpha here
  button.SetColors(untinted);
  // One frame has to run before the draw list is read.
  Frames(1);

  const UiDrawList& list = ui.drawList();
  // Background and button make two quads; at alpha 0 the button's quad is left out altogether,
  // though the button can still be hit.
  ASSERT_EQ(list.quads.size(), row.alpha > 0 ? 2u : 1u);
  if (row.alpha > 0) {
    // The image's own 0.8 is multiplied in as well: two groups of 0.5 give 0.8 x 0.25 = 0.2.
    EXPECT_NEAR(list.quads[1].color.a, 0.8f * row.alpha, 1e-5f);
  }
  EXPECT_EQ(button.IsInteractable(), row.interactable);
  // The canvas centre lies over both images, so a press the button does not catch falls through to
  // the background.
  EXPECT_EQ(events.Raycast(Pixel({0, 0})), row.buttonHit ? &buttonImage.gameObject() : &background.gameObject());
}

// In IgnoringParentsStartsAfresh the inner 0.5 stands alone instead of becoming 0.25, and the
// outer group's two false flags are dropped too.
INSTANTIATE_TEST_SUITE_P(
    CanvasGroup, GroupTree,
    ::testing::Values(GroupCase{"Defaults", {}, {}, 1, true, true},
                      GroupCase{"AlphasMultiply", {.alpha = 0.5f}, {.alpha = 0.5f}, 0.25f, true, true},
                      GroupCase{"InvisibleStillCatchesThePointer", {.alpha = 0}, {}, 0, true, true},
                      GroupCase{"NotInteractableAboveWins", {.interactable = false}, {}, 1, false, true},
                      GroupCase{"InnerCannotUndoOuter", {.interactable = false}, {.interactable = true}, 1, false,
                                true},
                      GroupCase{"NotInteractableInside", {}, {.interactable = false}, 1, false, true},
                      GroupCase{"NotBlockingLetsThePressThrough", {.blocksRaycasts = false}, {}, 1, true, false},
                      GroupCase{"InnerCannotBlockAgain", {.blocksRaycasts = false}, {.blocksRaycasts = true}, 1, true,
                                false},
                      GroupCase{"IgnoringParentsStartsAfresh",
                                {.alpha = 0.5f, .interactable = false, .blocksRaycasts = false},
                                {.alpha = 0.5f, .ignoreParentGroups = true}, 0.5f, true, true},
                      GroupCase{"ADisabledGroupCountsForNothing",
                                {.alpha = 0.5f, .interactable = false, .blocksRaycasts = false, .enabled = false},
                                {}, 1, true, true}),
    testing::CaseName());

// No row is set for a TEST_F, so GetParam() must not be called here.
TEST_F(GroupTree, ANonInteractableButtonStillTakesThePressFromWhatIsBeneath) {
  Button& beneath = background.gameObject().AddComponent<Button>();
  int clicks = 0;
  button.onClick().AddListener([&] { ++clicks; });
  // Both listeners raise the same counter: 0 after the first click means that neither button
  // fired, and 1 after the second that just one did.
  beneath.onClick().AddListener([&] { ++clicks; });
  button.SetInteractable(false);
  Click({0, 0});
  EXPECT_EQ(clicks, 0);

  button.SetInteractable(true);
  Click({0, 0});
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace engine
