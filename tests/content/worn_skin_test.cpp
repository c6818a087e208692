#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "content/looks/stickman_builder.h"
#include "content/looks/stickman_rig.h"
#include "content/main_scene_fixture.h"
#include "flow/game_manager.h"
#include "foundation/assets_configuration.h"
#include "level/level_manager.h"
#include "platform/render/figure_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "units/player_unit.h"

namespace tt {
namespace {

class WornSkinScenario : public test::MainSceneTest {};

float Distance(const glm::mat4& a, const glm::mat4& b) {
  float largest = 0;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) largest = std::max(largest, std::abs(a[c][r] - b[c][r]));
  return largest;
}

// The soldiers' bones stay at rest while they are drawn from the shared pose, so a skin the
// shop puts on a bone must move with the figure's own mesh on that bone: a hat with the
// running head, an item with the swinging hand's arm.
TEST_F(WornSkinScenario, ASkinIsDrawnWithTheBoneItIsWornOn) {
  struct Case {
    const char* skin;
    const char* bone;      // below Visual
    const char* partBone;  // holding a mesh of the figure's own that moves as the skin's bone does
  };
  const Case cases[] = {{"WizardHat", "Head", stickman::kHead}, {"GoldenSword", "Hand", stickman::kArmR}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.skin);
    for (const ShopItemSO& item : AssetsConfiguration::instance().AllShopItems) {
      if (item.SkinTemplate == c.skin) game->Progress.SkinsData().SelectedItem = item.ID;
    }
    ShowLevel(game->Progress.Level);
    StartFromMenu();
    Step(30);
    ASSERT_FALSE(level->PlayerUnits.empty());
    const PlayerUnit& soldier = *level->PlayerUnits.ToList().front();
    const engine::Transform& visual = soldier.Visual->transform();
    const engine::Transform& bone = *visual.Find(c.bone);
    ASSERT_GT(bone.childCount(), 0);
    std::vector<engine::MeshRenderer*> worn;
    bone.GetChild(bone.childCount() - 1).gameObject().GetComponentsInChildren(worn);
    ASSERT_FALSE(worn.empty());
    // The figure's own meshes have no objects: its renderer draws each below its bone.
    const engine::FigureRenderer* figure = soldier.Visual->GetComponent<engine::FigureRenderer>();
    ASSERT_NE(figure, nullptr);
    const std::vector<engine::FigurePart>& parts = figure->parts().parts;
    const int holderBone = StickmanSkeleton()->BoneIndex(c.partBone);
    const auto own = std::find_if(parts.begin(), parts.end(), [&](const engine::FigurePart& part) { return part.bone == holderBone; });
    ASSERT_NE(own, parts.end());
    // Both hang still below the holding bone, which has no object: the same turn of it moves both.
    const glm::mat4 holderPosed = figure->PartMatrix(static_cast<int>(own - parts.begin())) * glm::inverse(own->inBone);
    const glm::mat4 holderAtRest = visual.localToWorldMatrix() * StickmanSkeleton()->rest()[holderBone];
    const glm::mat4 inHolder = glm::inverse(holderAtRest) * worn.front()->transform().localToWorldMatrix();
    EXPECT_LT(Distance(worn.front()->modelMatrix(), holderPosed * inHolder), 1e-4f);
    EXPECT_GT(Distance(worn.front()->modelMatrix(), worn.front()->transform().localToWorldMatrix()), 1e-3f)
        << "the bone's own transform is at rest, the skin is drawn posed";
    game->GoToMenu();
    Step(2);
  }
}

}  // namespace
}  // namespace tt
