// Every stage template in the real main scene, seen from the resting game camera: the labels of
// gates and bushes as they are drawn, against each other, the enemy base and the HUD's buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "content/drawn_meshes.h"
#include "content/main_scene_fixture.h"
#include "flow/level_load_manager.h"
#include "foundation/hierarchy_tools.h"
#include "level/bushes.h"
#include "level/bushes_gui.h"
#include "level/gate.h"
#include "level/gate_gui.h"
#include "level/level_stage_manager.h"
#include "level/stage_layout.h"
#include "level/tower.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/world_label.h"
#include "presentation/enviro_controller.h"
#include "ui/gameplay_menu_panel.h"
#include "units/enemy_group_point.h"

namespace tt {
namespace {

// Window pixels, y down.
struct Box {
  // The corners start inverted, so the first point added sets both of them, and a box that
  // received no point is recognised by min.x > max.x.
  glm::vec2 min{std::numeric_limits<float>::max()};
  glm::vec2 max{std::numeric_limits<float>::lowest()};

  void Add(glm::vec2 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  // The other box must not be empty: its inverted corners would stretch this one over the whole
  // range of float.
  void Add(const Box& other) {
    Add(other.min);
    Add(other.max);
  }
  bool empty() const { return min.x > max.x; }
  glm::vec2 centre() const { return (min + max) * 0.5f; }
  glm::vec2 size() const { return max - min; }
  // The comparisons are strict, so boxes that only share an edge do not overlap: x from 0 to 10
  // beside x from 10 to 20 passes. An empty box overlaps nothing.
  bool Overlaps(const Box& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
};

// Declared in the namespace of Box, where argument-dependent lookup finds it when a box is
// streamed into a failure message.
std::ostream& operator<<(std::ostream& out, const Box& box) {
  return out << "(" << box.min.x << ", " << box.min.y << ")-(" << box.max.x << ", " << box.max.y << ")";
}

// The result is aligned to the window's axes, so a turned element gets the upright box around its
// four corners.
Box ElementBox(const engine::GameObject& element) {
  Box box;
  const std::array<glm::vec2, 4> corners = element.GetComponent<engine::RectTransform>()->PixelCorners().value();
  for (const glm::vec2 corner : corners) box.Add(corner);
  return box;
}

// Everything drawn under `root`: the corners of each mesh's unit box (2 tall for the long
// meshes) through the main camera.
Box DrawnBox(engine::GameObject& root) {
  Box box;
  for (const test::DrawnMesh& drawn : test::DrawnMeshes(root)) {
    const glm::mat4& toWorld = drawn.model;
    // Eight corners per mesh, all taken because any of them can be outermost once projected. The
    // same -1 to 1 in y serves every mesh, so a shorter one gets a box larger than itself: strict
    // for the overlap checks, lenient where a label has to lie within its gate.
    for (const float x : {-0.5f, 0.5f})
      for (const float y : {-1.0f, 1.0f})
        for (const float z : {-0.5f, 0.5f})
          box.Add(glm::vec2(engine::Camera::main()->WorldToScreenPoint(glm::vec3(toWorld * glm::vec4(x, y, z, 1))).value()));
  }
  return box;
}

// The owner is carried along only to name the label in failure messages.
struct Label {
  std::string owner;
  Box box;
};

struct WindowCase {
  glm::ivec2 size;
  bool hudChecked;  // the HUD's top corners are laid out for a portrait window
};

class GateLabelLayoutTest : public test::MainSceneTest, public testing::WithParamInterface<WindowCase> {
 protected:
  void SetUp() override {
    // The size is set before the base set-up, so that whatever is placed or laid out there already
    // meets the window of this case.
    world.system<engine::Screen>().SetSize(GetParam().size);
    test::MainSceneTest::SetUp();  // the camera rests on the first stage behind the menu
  }

  // The stage where the first stands, and again where the second stands, further up the road.
  std::array<LevelStageManager*, 2> ShowTwice(const std::string& stage) {
    // Clears the stages of the previous call, so pointers returned earlier must not be used after
    // calling this again.
    HierarchyTools::KZ_DestroyAllChildren(level->LevelContainer->transform());
    Step();
    std::array<LevelStageManager*, 2> stages{};
    for (std::size_t i = 0; i < stages.size(); ++i) {
      // glm::quat takes w first, so (1, 0, 0, 0) is no rotation. The index chooses the place: 0
      // for the first stage, 1 for the one after it.
      stages[i] = world.Instantiate(LevelLoadManager::instance()->StageTemplates.at(stage), &level->LevelContainer->transform(),
                                    StageOrigin(i), glm::quat(1, 0, 0, 0))
                      .GetComponent<LevelStageManager>();
    }
    Step();  // the labels find their places as the frame is drawn
    return stages;
  }

  std::vector<Box> HudButtons() {
    std::vector<Box> buttons;
    const GameplayMenuPanel& hud = *GameplayMenuPanel::instance();
    for (const engine::Ref<engine::Button>& button : {hud.HomeButton, hud.RestartButton, hud.SkipButton})
      buttons.push_back(ElementBox(button->gameObject()));
    // The level numbers' badges sit in the progress bar.
    const engine::GameObject& progress = hud.CurrentLevelText->transform().parent()->parent()->gameObject();
    // The panel is reached as the grandparent of the level number's text, so a change in that
    // hierarchy would quietly measure another element; the name check reports it.
    EXPECT_EQ(progress.name(), "ProgressPanel");
    buttons.push_back(ElementBox(progress));
    return buttons;
  }
};

TEST_P(GateLabelLayoutTest, LabelsStandOnTheirGatesClearOfEachOtherTheEnemyBaseAndTheHud) {
  const glm::vec2 window(GetParam().size);
  // The copy into an ordered map walks the templates by name, whatever order the source keeps.
  std::map<std::string, engine::Prefab> templates(LevelLoadManager::instance()->StageTemplates.begin(),
                                                  LevelLoadManager::instance()->StageTemplates.end());
  // Without a minimum count, a missing or short template list would let the loop pass having
  // checked little or nothing.
  ASSERT_GT(templates.size(), 20u);
  const std::vector<Box> buttons = HudButtons();
  for (const auto& [name, prefab] : templates) {
    SCOPED_TRACE(name);
    const std::array<LevelStageManager*, 2> shown = ShowTwice(name);
    LevelStageManager& stage = *shown[0];
    const Box base = DrawnBox(stage.EndPoint->gameObject());
    std::vector<Box> banners;  // the first stage's ground stands where every stage stands first
    for (const engine::Ref<engine::GameObject>& banner : EnviroController::instance()->StagesElements.at(0).EnemyBanners)
      banners.push_back(DrawnBox(*banner));
    std::vector<Label> labels;
    for (const engine::Ref<PathPoint>& point : stage.PathPoints) {
      // Path points of other kinds, and towers without a gate, have no label to measure.
      Tower* tower = dynamic_cast<Tower*>(point.Get());
      if (!tower || !tower->Gate) continue;
      // The label is the joined box of the panels now showing; hidden panels must not widen it.
      Box label;
      for (const engine::Ref<engine::GameObject>& panel : tower->Gate->GUI->Panels)
        if (panel->activeInHierarchy()) label.Add(ElementBox(*panel));
      // Fatal, because the centre and size of an empty box mean nothing to the checks below.
      ASSERT_FALSE(label.empty()) << tower->name();
      const Box gate = DrawnBox(tower->gameObject());
      const glm::vec2 centre = label.centre();
      // Only the centre has to lie within the gate's drawn box; the label may reach past it above
      // or below, while the next check limits its width.
      EXPECT_TRUE(centre.x > gate.min.x && centre.x < gate.max.x && centre.y > gate.min.y && centre.y < gate.max.y)
          << tower->name() << " label " << label << " on its gate " << gate;
      EXPECT_LE(label.size().x, gate.size().x) << tower->name() << " no wider than its gate";
      // The minimum height follows the window: about 41 pixels at a height of 960 and about 26 at
      // 600.
      EXPECT_GE(label.size().y, 0.043f * window.y) << tower->name() << " tall enough to read";
      labels.push_back({tower->name(), label});
    }
    // The next stage's gate labels pass if their row is off screen or the measured panel ends
    // above the window's top edge, which is a negative y as y runs down. The panel is measured
    // only when the row reports itself on screen.
    for (const engine::Ref<PathPoint>& point : shown[1]->PathPoints) {
      if (const Tower* tower = dynamic_cast<const Tower*>(point.Get()); tower && tower->Gate) {
        const engine::GameObject& row = tower->Gate->GUI->Panels[2]->transform().parent()->gameObject();
        EXPECT_TRUE(!row.GetComponent<engine::WorldLabel>()->onScreen() || ElementBox(*tower->Gate->GUI->Panels[2]).max.y < 0)
            << tower->name() << " of the next stage, out of view with its gate";
      }
    }
    // Bushes are gathered from the stage's hierarchy rather than its path points, and join the
    // same list so that they are checked against the gates' labels too.
    std::vector<Bushes*> bushes;
    stage.gameObject().GetComponentsInChildren(bushes);
    for (const Bushes* bush : bushes) labels.push_back({"bush", ElementBox(*bush->GUI->Panel1)});

    for (std::size_t i = 0; i < labels.size(); ++i) {
      const Box& box = labels[i].box;
      // The limits are inclusive, so a label may touch the window's edge.
      EXPECT_TRUE(box.min.x >= 0 && box.min.y >= 0 && box.max.x <= window.x && box.max.y <= window.y)
          << labels[i].owner << " " << box << " inside the window";
      EXPECT_FALSE(box.Overlaps(base)) << labels[i].owner << " " << box << " on the enemy base " << base;
      for (const Box& banner : banners) EXPECT_FALSE(box.Overlaps(banner)) << labels[i].owner << " " << box << " on a banner " << banner;
      // Starting at i + 1 takes each pair once and keeps a label from being compared with itself:
      // three labels give 0-1, 0-2 and 1-2.
      for (std::size_t j = i + 1; j < labels.size(); ++j)
        EXPECT_FALSE(box.Overlaps(labels[j].box)) << labels[i].owner << " " << box << " on " << labels[j].owner << " " << labels[j].box;
      if (GetParam().hudChecked) {
        for (const Box& button : buttons) EXPECT_FALSE(box.Overlaps(button)) << labels[i].owner << " " << box << " under " << button;
      }
    }
  }
}

// At the start of levels of every kind of stage, the enemies' number over their group: clear of
// the base's banners, of the gates' labels and of the HUD, inside the window.
TEST_P(GateLabelLayoutTest, TheEnemyBadgeStandsOverItsGroupClearOfTheBannersTheLabelsAndTheHud) {
  const glm::vec2 window(GetParam().size);
  const std::vector<Box> buttons = HudButtons();
  GameplayMenuPanel& hud = *GameplayMenuPanel::instance();
  for (const int number : {0, 3, 4, 6, 9}) {
    SCOPED_TRACE(number);
    ShowLevel(number);
    StartFromMenu();
    Step(2);
    // The same three-digit number is passed for each level, so the badge is measured on equal
    // terms.
    hud.UpdateEnemyLevel(150);
    Step(60);  // at rest, past any swell of a falling number
    const engine::Transform* badge = hud.EnemyPowerPanel->UiPanel->transform().Find("Badge");
    // Fatal, since the badge is dereferenced on the next line.
    ASSERT_NE(badge, nullptr);
    const Box box = ElementBox(badge->gameObject());
    EXPECT_TRUE(box.min.x >= 0 && box.min.y >= 0 && box.max.x <= window.x && box.max.y <= window.y) << box << " inside the window";
    // The levels are played in place here, so the banners come from the entry for the stage in
    // play, not from entry 0 as in the template test.
    const std::size_t stageIndex = static_cast<std::size_t>(level->StageNumber);
    for (const engine::Ref<engine::GameObject>& banner : EnviroController::instance()->StagesElements.at(stageIndex).EnemyBanners) {
      const Box drawn = DrawnBox(*banner);
      EXPECT_FALSE(box.Overlaps(drawn)) << box << " on a banner " << drawn;
    }
    for (const engine::Ref<PathPoint>& point : level->CurrentStage().PathPoints) {
      Tower* tower = dynamic_cast<Tower*>(point.Get());
      if (!tower || !tower->Gate) continue;
      // Each visible panel is tested on its own rather than as one joined box, so the badge may
      // stand in a gap between panels.
      for (const engine::Ref<engine::GameObject>& panel : tower->Gate->GUI->Panels)
        if (panel->activeInHierarchy()) {
          EXPECT_FALSE(box.Overlaps(ElementBox(*panel))) << box << " on the label of " << tower->name();
        }
    }
    if (GetParam().hudChecked) {
      for (const Box& button : buttons) EXPECT_FALSE(box.Overlaps(button)) << box << " under " << button;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, GateLabelLayoutTest,
                         testing::Values(WindowCase{{540, 960}, true}, WindowCase{{800, 600}, false}),
                         [](const testing::TestParamInfo<WindowCase>& window) {
                           // Gives test names ending in "540x960" or "800x600"; googletest accepts
                           // only letters, digits and underscores here.
                           return std::to_string(window.param.size.x) + "x" + std::to_string(window.param.size.y);
                         });

}  // namespace
}  // namespace tt
