#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

#include "platform/tween/case_name.h"
#include "platform/ui/canvas_group.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using testing::UiTest;

constexpr glm::vec4 kBackColor{0, 0, 1, 1};
constexpr glm::vec4 kFrontColor{1, 0, 0, 1};

// Changes the tree from its Update on one frame, as game code does while the frame runs.
class TreeChanger final : public Component {
 public:
  std::function<void()> change;
  void Update() override {
    if (change) std::exchange(change, nullptr)();
  }
};

struct TreeChange {
  const char* name;
  std::function<void(World& world, Image& front, GameObject& spare)> apply;
  bool frontDrawn;
  const char* hit;  // the element a press at the centre reaches next frame
};

// Two panels at the same place, the front one on top; `spare` is an inactive element that
// starts off the canvas. A change made during a frame's updates shows in that frame's draw
// list and decides the next frame's press.
class TreeChanges : public UiTest, public ::testing::WithParamInterface<TreeChange> {
 protected:
  TreeChanges() {
    back.SetColor(kBackColor);
    front.SetColor(kFrontColor);
    spare.SetActive(false);
  }

  bool FrontDrawn() const {
    const auto& quads = ui.drawList().quads;
    return std::any_of(quads.begin(), quads.end(), [](const UiQuad& quad) { return quad.color == kFrontColor; });
  }

  Image& back = Panel("back", {0, 0}, {200, 200});
  Image& front = Panel("front", {0, 0}, {100, 100});
  GameObject& spare = Element("spare", {0, 0}, {200, 200}).gameObject();
  TreeChanger& changer = world.CreateGameObject("changer").AddComponent<TreeChanger>();
};

TEST_P(TreeChanges, AreSeenByTheNextDrawAndPress) {
  const TreeChange& param = GetParam();
  Frames(1);
  ASSERT_TRUE(FrontDrawn());
  ASSERT_EQ(events.Raycast(Pixel({0, 0})), &front.gameObject());

  changer.change = [&] { param.apply(world, front, spare); };
  Frames(1);
  EXPECT_EQ(FrontDrawn(), param.frontDrawn);
  const GameObject* hit = events.Raycast(Pixel({0, 0}));
  EXPECT_EQ(hit ? hit->name() : "nothing", param.hit);
}

INSTANTIATE_TEST_SUITE_P(
    Ui, TreeChanges,
    ::testing::Values(
        TreeChange{"Deactivated", [](World&, Image& front, GameObject&) { front.gameObject().SetActive(false); },
                   false, "back"},
        TreeChange{"GraphicDisabled", [](World&, Image& front, GameObject&) { front.SetEnabled(false); }, false, "back"},
        TreeChange{"NoLongerARaycastTarget", [](World&, Image& front, GameObject&) { front.SetRaycastTarget(false); },
                   true, "back"},
        // Destroy takes effect at the end of the frame: drawn once more, then gone.
        TreeChange{"Destroyed", [](World& world, Image& front, GameObject&) { world.Destroy(front.gameObject()); },
                   true, "back"},
        TreeChange{"DestroyedAtOnce",
                   [](World& world, Image& front, GameObject&) { world.DestroyImmediate(front.gameObject()); }, false,
                   "back"},
        TreeChange{"GraphicDestroyed", [](World& world, Image& front, GameObject&) { world.Destroy(front); }, true, "back"},
        TreeChange{"MovedUnderAnInactiveParent",
                   [](World&, Image& front, GameObject& spare) { front.transform().SetParent(&spare.transform()); },
                   false, "back"},
        TreeChange{"MovedBehindItsSibling", [](World&, Image& front, GameObject&) { front.transform().SetAsFirstSibling(); },
                   true, "back"},
        TreeChange{"GroupBlocksNoRaycasts",
                   [](World&, Image& front, GameObject&) {
                     front.gameObject().AddComponent<CanvasGroup>().SetBlocksRaycasts(false);
                   },
                   true, "back"},
        TreeChange{"ActivatedOnTop",
                   [](World&, Image&, GameObject& spare) {
                     spare.AddComponent<Image>();
                     spare.transform().SetAsLastSibling();
                     spare.SetActive(true);
                   },
                   true, "spare"}),
    testing::CaseName());

}  // namespace
}  // namespace engine
