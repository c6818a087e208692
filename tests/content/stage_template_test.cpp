// The touch areas and gate labels the stage template gives the real stages, seen from the game
// camera at the default 540 x 960 window.
#include <gtest/gtest.h>

#include <array>
#include <optional>

#include "content/main_scene_fixture.h"
#include "foundation/scene_names.h"
#include "level/gate.h"
#include "level/gate_gui.h"
#include "level/level_stage_manager.h"
#include "level/path_point.h"
#include "level/tower.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace tt {
namespace {

class StageTemplateTest : public test::MainSceneTest {
 protected:
  // Projects a world point to window pixels through the main camera, so positions can be compared
  // with the UI's pixel corners or turned back into a ray by Touch.
  static glm::vec2 Pixel(glm::vec3 point) { return glm::vec2(engine::Camera::main()->WorldToScreenPoint(point).value()); }
  // The level's first stage, standing behind the menu.
  LevelStageManager& FirstStage() const {
    return *level->LevelContainer->transform().GetChild(0).gameObject().GetComponent<LevelStageManager>();
  }
  // Casts the pixel back into the world from the main camera, at most 200 units deep. The mask has
  // the one bit of `layer` set, so colliders on other layers can neither be hit nor block the ray.
  std::optional<engine::RaycastHit> Touch(glm::vec2 pixel, int layer) {
    return world.system<engine::Physics>().Raycast(engine::Camera::main()->ScreenPointToRay(pixel), 200, 1u << layer);
  }
};

TEST_F(StageTemplateTest, AFingerOnAPointsPadTouchesThatPointAndBesideTheRoadTheGround) {
  for (const int number : {0, 1, 2, 3, 4}) {
    SCOPED_TRACE(number);
    ShowLevel(number);
    for (const engine::Ref<PathPoint>& point : FirstStage().PathPoints) {
      const std::optional<engine::RaycastHit> hit = Touch(Pixel(point->transform().position()), Layers::UI_INT);
      ASSERT_TRUE(hit) << point->name();
      EXPECT_EQ(&hit->collider->gameObject(), &point->gameObject()) << point->name() << " hit " << hit->collider->gameObject().name();
      // The same pixel is cast again on the character layer: a hit there would mean a soldier's
      // collider could compete with the pad for the finger.
      EXPECT_FALSE(Touch(Pixel(point->transform().position()), Layers::CHARACTER_INT)) << "soldiers are not in the way";
    }
    // Seven units sideways and four along the track from the start point should be bare ground.
    // The hit has to land at height 0 and at the same x, which closes the round trip from world to
    // pixel to ground.
    const glm::vec3 aside = FirstStage().StartPoint->transform().position() + glm::vec3(7, 0, 4);
    const std::optional<engine::RaycastHit> ground = Touch(Pixel(aside), Layers::GROUND_INT);
    ASSERT_TRUE(ground);
    EXPECT_NEAR(ground->point.y, 0, 1e-3f);
    EXPECT_NEAR(ground->point.x, aside.x, 1e-2f);
  }
}

TEST_F(StageTemplateTest, GateLabelsStandSideBySideOverTheirTowersInReadableFigures) {
  for (const int number : {0, 2}) {  // a multiplying gate; a gate that removes and pays coins
    SCOPED_TRACE(number);
    ShowLevel(number);
    Step();  // the labels find their places as the frame is drawn
    int labelled = 0;
    for (const engine::Ref<PathPoint>& point : FirstStage().PathPoints) {
      const Tower* tower = dynamic_cast<const Tower*>(point.Get());
      if (!tower || !tower->Gate) continue;
      const GateGUI& gui = *tower->Gate->GUI;
      const glm::vec2 towerPixel = Pixel(tower->transform().position());
      // Right edge of the last visible panel of this gate. It is empty until one has been seen, so
      // the first visible panel is compared with nothing, and hidden panels between two visible
      // ones do not matter.
      std::optional<float> rightOfLast;
      for (std::size_t i = 0; i < 4; ++i) {
        if (!gui.Panels[i]->activeInHierarchy()) continue;
        ++labelled;
        const std::array<glm::vec2, 4> corners = gui.Panels[i]->GetComponent<engine::RectTransform>()->PixelCorners().value();
        EXPECT_GE(corners[0].x, 0);
        EXPECT_LE(corners[2].x, 540);
        EXPECT_GE(corners[0].y, 0);
        // Pixel y grows downwards here, so the panel's lower edge needs a smaller y than the tower
        // to stand above it.
        EXPECT_LT(corners[2].y, towerPixel.y) << "over the tower";
        if (rightOfLast) {
          EXPECT_GT(corners[0].x, *rightOfLast) << "panels do not overlap";
        }
        rightOfLast = corners[2].x;
        // The first three panels have a text to check; the fourth is held to the placement rules
        // alone.
        if (i < 3) {
          const engine::Text& text = *gui.Texts[i];
          EXPECT_FALSE(text.text().empty());
          // Font sizes are in canvas units and the scale factor turns them into pixels: a size of
          // 14 on a canvas scaled by 2 would just reach the 28 required.
          const float pixelsPerUnit = text.gameObject().GetComponentInParent<engine::Canvas>()->scaleFactor();
          EXPECT_GE(text.fontSize() * pixelsPerUnit, 28) << text.text();
        }
      }
    }
    // Without this the checks above would pass on a stage where no gate shows a panel.
    EXPECT_GT(labelled, 0);
  }
  ShowLevel(0);
  Step();
  for (const engine::Ref<PathPoint>& point : FirstStage().PathPoints) {
    if (const Tower* tower = dynamic_cast<const Tower*>(point.Get()); tower && tower->Gate) {
      EXPECT_EQ(tower->Gate->GUI->Texts[2]->text(), "X3");
    }
  }
}

}  // namespace
}  // namespace tt
