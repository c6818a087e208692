/*
 * Follows pointer input from script to handler: which element a raycast finds, which one receives
 * the press, and when a press becomes a click or a drag. Button tests write clicks into a journal
 * and compare it as a whole, so a missing, extra or misplaced entry fails. Drag tests do the same
 * with a component that records the pointer events it receives, placed on an area that has a
 * button as its child. Positions go in as pixels, converted from canvas units by Pixel where a
 * test thinks in those.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/log/log_capture.h"
#include "platform/tween/case_name.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_handlers.h"
#include "ui_fixture.h"

namespace engine {
namespace {

// Writes down every pointer event it gets, with positions and deltas in pixels.
struct Recorder : Component, PointerHandler, DragHandler {
  // Belongs to the test and must be set before the first event arrives, since Note uses it
  // unchecked.
  std::vector<std::string>* journal = nullptr;
  // An entry reads "area.drag 130,150 d0,50". The casts drop fractions so that entries can be
  // compared as text.
  void Note(const char* what, const PointerEventData& data) {
    journal->push_back(name() + "." + what + " " + std::to_string(static_cast<int>(data.position.x)) + "," +
                       std::to_string(static_cast<int>(data.position.y)) + " d" +
                       std::to_string(static_cast<int>(data.delta.x)) + "," +
                       std::to_string(static_cast<int>(data.delta.y)));
  }
  void OnPointerDown(const PointerEventData& data) override { Note("down", data); }
  void OnPointerUp(const PointerEventData& data) override { Note("up", data); }
  void OnPointerClick(const PointerEventData& data) override { Note("click", data); }
  void OnBeginDrag(const PointerEventData& data) override { Note("begin", data); }
  void OnDrag(const PointerEventData& data) override { Note("drag", data); }
  void OnEndDrag(const PointerEventData& data) override { Note("end", data); }
};

// Two side-by-side buttons, 200 x 100, at canvas x -150 and 150 (pixels 290..490 and
// 590..790 wide, 910..1010 tall).
class ButtonTest : public testing::UiTest {
 protected:
  Image& leftImage = Panel("left", {-150, 0}, {200, 100});
  Button& left = leftImage.gameObject().AddComponent<Button>();
  Image& rightImage = Panel("right", {150, 0}, {200, 100});
  Button& right = rightImage.gameObject().AddComponent<Button>();
  std::vector<std::string> journal;

  // The listener keeps a reference to the button and reads its name when the click comes.
  void Count(Button& button) {
    button.onClick().AddListener([this, &button] { journal.push_back(button.name() + ".click"); });
  }
};

TEST_F(ButtonTest, ListenersRunInTheOrderAddedAndAFailingOneDoesNotStopTheOthers) {
  left.onClick().AddListener([&] { journal.push_back("first"); });
  const auto removed = left.onClick().AddListener([&] { journal.push_back("removed"); });
  // Placed between two working listeners: "last" can only appear in the journal if the exception
  // is caught for each listener apart.
  left.onClick().AddListener([&] { throw std::runtime_error("broken listener"); });
  left.onClick().AddListener([&] { journal.push_back("last"); });
  left.onClick().RemoveListener(removed);

  // Has to exist before the click, or the error would be logged before anything captures it.
  LogCapture log;
  Click({-150, 0});
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "last"}));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "broken listener"));
}

TEST_F(ButtonTest, AButtonThatIsNotInteractableOrDisabledDoesNotClick) {
  Count(left);
  left.SetInteractable(false);
  Click({-150, 0});
  left.SetInteractable(true);
  // Two separate switches: the button is interactable again here, so this click is stopped by the
  // disabled component alone.
  left.SetEnabled(false);
  Click({-150, 0});
  EXPECT_TRUE(journal.empty());

  // With both switches back on the same click counts, which shows that the empty journal above was
  // not due to a wrong position or a lost listener.
  left.SetEnabled(true);
  Click({-150, 0});
  EXPECT_EQ(journal, (std::vector<std::string>{"left.click"}));
}

struct ClickCase {
  const char* name;
  std::vector<glm::vec2> path;  // press at the first point, move through the others, release at the last
  // Complete expected journal; an empty list means no button may click.
  std::vector<std::string> clicks;
};

void PrintTo(const ClickCase& row, std::ostream* out) { *out << row.name; }

class ClickPaths : public ButtonTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(ClickPaths, ClickOnlyWhenReleasedOverThePressedElement) {
  Count(left);
  Count(right);
  const std::vector<glm::vec2>& path = GetParam().path;
  // The press takes one frame, each further point one more, and the release another. A path of
  // three points thus uses 3 + 1 = 4 frames, the number stepped below.
  std::int64_t frame = NextFrame();
  script.Press(frame, Pixel(path.front()));
  for (size_t i = 1; i < path.size(); ++i) script.MoveTo(++frame, Pixel(path[i]));
  script.Release(++frame);
  Frames(static_cast<int>(path.size()) + 1);

  EXPECT_EQ(journal, GetParam().clicks);
}

// Left spans x -250 to -50 and right 50 to 250, both y -50 to 50, so points at y = 300 hit
// nothing. Only the places of press and release decide: leaving the button and coming back still
// clicks.
INSTANTIATE_TEST_SUITE_P(
    EventSystem, ClickPaths,
    ::testing::Values(ClickCase{"PressAndReleaseOnIt", {{-150, 0}}, {"left.click"}},
                      ClickCase{"SmallMoveWithinIt", {{-150, 0}, {-140, 10}}, {"left.click"}},
                      ClickCase{"ReleasedOverAnother", {{-150, 0}, {150, 0}}, {}},
                      ClickCase{"ReleasedOverNothing", {{-150, 0}, {-150, 300}}, {}},
                      ClickCase{"LeftAndCameBack", {{-150, 0}, {-150, 300}, {-150, 0}}, {"left.click"}},
                      ClickCase{"PressedOverNothing", {{0, 300}, {150, 0}}, {}}),
    testing::CaseName());

TEST_F(ButtonTest, ASwitchedOffEventSystemDeliversNothingAndForgetsThePress) {
  Count(left);
  events.SetEnabled(false);
  Click({-150, 0});
  EXPECT_EQ(events.hovered(), nullptr);

  // Pressed while off, released once on again: no click either.
  script.Press(NextFrame(), Pixel({-150, 0}));
  // This frame must run while the system is off, so that the press has passed before it is
  // switched on again.
  Frames(1);
  events.SetEnabled(true);
  script.Release(NextFrame());
  Frames(1);
  EXPECT_TRUE(journal.empty());

  // A full click works again, so switching off leaves no lasting state behind.
  Click({-150, 0});
  EXPECT_EQ(journal, (std::vector<std::string>{"left.click"}));
}

TEST_F(ButtonTest, LaterSiblingsAndChildrenAreOnTopAndOnlyRaycastTargetsCount) {
  Image& child = Panel("child", {0, 0}, {50, 50}, &left.transform());
  Image& overlay = Panel("overlay", {-150, 0}, {100, 100});
  // The overlay is a later sibling of the left button, so it also lies above that button's child.
  EXPECT_EQ(events.Raycast(Pixel({-150, 0})), &overlay.gameObject());
  // Inside the left button but outside the overlay, which starts at x -200, and the child, which
  // starts at -175.
  EXPECT_EQ(events.Raycast(Pixel({-230, 40})), &leftImage.gameObject());

  // From here the layers over one point are taken away one by one, in three ways: no raycast
  // target, disabled image, inactive object. The hit moves down a layer each time until nothing is
  // left.
  overlay.SetRaycastTarget(false);
  EXPECT_EQ(events.Raycast(Pixel({-150, 0})), &child.gameObject());
  child.SetEnabled(false);
  EXPECT_EQ(events.Raycast(Pixel({-150, 0})), &leftImage.gameObject());
  leftImage.gameObject().SetActive(false);
  EXPECT_EQ(events.Raycast(Pixel({-150, 0})), nullptr);

  // A canvas sorted higher is on top of this one.
  GameObject& popup = world.CreateGameObject("popup");
  popup.AddComponent<Canvas>().SetSortingOrder(1);
  Image& cover = Panel("cover", {0, 0}, {400, 100}, &popup.transform());
  // The cover spans x -200 to 200 and so lies over the right button's centre. Its canvas has order
  // 1: at 2 this canvas wins, at 0 the popup does.
  canvas.SetSortingOrder(2);
  EXPECT_EQ(events.Raycast(Pixel({150, 0})), &rightImage.gameObject());
  canvas.SetSortingOrder(0);
  EXPECT_EQ(events.Raycast(Pixel({150, 0})), &cover.gameObject());
}

TEST_F(ButtonTest, APressOnAChildGoesToTheNearestParentWithAHandler) {
  Count(left);
  // The label is what the raycast hits at the button's centre, but it has no handler of its own.
  Panel("label", {0, 0}, {50, 50}, &left.transform());
  Click({-150, 0});
  EXPECT_EQ(journal, (std::vector<std::string>{"left.click"}));
}

// A full-window drag area with a button inside it.
class DragTest : public testing::UiTest {
 protected:
  // Done in the body because journal is declared after area; the events come later still, when
  // frames are stepped.
  DragTest() { area.journal = &journal; }

  Image& areaImage = Panel("area", {0, 0}, {1080, 1920});
  Recorder& area = areaImage.gameObject().AddComponent<Recorder>();
  Image& buttonImage = Panel("button", {0, 0}, {200, 200}, &areaImage.transform());
  Button& button = buttonImage.gameObject().AddComponent<Button>();
  std::vector<std::string> journal;
};

TEST_F(DragTest, DeltasFromBeginThroughEndAddUpToTheWholeMovement) {
  // The move to 105 is 5 pixels from the press and begins nothing. At 130 the distance is 30, and
  // the begin event carries all of it, including those first 5. The deltas (30, 0), (0, 50) and
  // (10, 0) add up to (40, 50), the way from (100, 100) to (140, 150).
  script.Press(1, {100, 100}).MoveTo(2, {105, 100}).MoveTo(3, {130, 100}).MoveTo(4, {130, 150}).MoveTo(5, {140, 150});
  // The last move and the release share frame 5: the drag to 140,150 is delivered first, then up,
  // click and end, in that order.
  script.Release(5);
  Frames(5);

  // Moves within the 10-pixel threshold are no drag; once it begins, the click is still the
  // area's own, since it also handles the drag.
  EXPECT_EQ(journal, (std::vector<std::string>{"area.down 100,100 d0,0", "area.begin 130,100 d30,0",
                                               "area.drag 130,150 d0,50", "area.drag 140,150 d10,0",
                                               "area.up 140,150 d0,0", "area.click 140,150 d0,0",
                                               "area.end 140,150 d0,0"}));
}

TEST_F(DragTest, ADragTakenByAParentCancelsTheButtonsClick) {
  int clicks = 0;
  button.onClick().AddListener([&] { ++clicks; });
  const glm::vec2 centre = Pixel({0, 0});
  // 40 pixels is past the threshold but still on the button, which reaches 100 pixels from its
  // centre, and the release is back where the press was. The click is therefore lost to the drag,
  // not to the position.
  script.Press(1, centre).MoveTo(2, centre + glm::vec2(40, 0)).MoveTo(3, centre).Release(4);
  Frames(4);

  EXPECT_EQ(clicks, 0);
  // No down or up for the area: the button takes those, while the drag goes to the nearest parent
  // that handles it.
  EXPECT_EQ(journal, (std::vector<std::string>{"area.begin 580,960 d40,0", "area.drag 540,960 d-40,0",
                                               "area.end 540,960 d0,0"}));
}

}  // namespace
}  // namespace engine
