/*
 * Builds the model of each shop item that names a skin template and checks its number of meshes
 * and their offset, scale and shadow setting, then checks that an unknown template name is
 * refused.
 */
#include "content/looks/skin_models.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <vector>

#include <glm/geometric.hpp>

#include "foundation/assets_configuration.h"
#include "foundation/configuration_fixture.h"
#include "platform/render/mesh_renderer.h"

namespace tt {
namespace {

class SkinModelsTest : public test::ConfigurationTest {
 protected:
  SkinModelsTest() : ConfigurationTest(std::filesystem::path(TT_SOURCE_DATA)) {}
};

TEST_F(SkinModelsTest, EveryShopSkinIsOneOrTwoMeshesSittingOnItsBone) {
  int built = 0;
  for (const ShopItemSO& item : AssetsConfiguration::instance().AllShopItems) {
    if (item.SkinTemplate.empty()) continue;
    SCOPED_TRACE(item.SkinTemplate);
    engine::GameObject& skin = world.CreateGameObject(item.SkinTemplate);
    BuildSkinModel(skin, item.SkinTemplate);
    std::vector<engine::MeshRenderer*> parts;
    skin.GetComponentsInChildren(parts);
    EXPECT_GE(parts.size(), 1u);
    EXPECT_LE(parts.size(), 2u);
    // Sized for a 0.5-unit soldier: nothing reaches further from the bone than a raised umbrella.
    for (const engine::MeshRenderer* part : parts) {
      // Both limits are on vector lengths, not single axes: a uniform scale of 0.28 has length
      // 0.485 and passes, while 0.3 has 0.52 and fails.
      EXPECT_LT(glm::length(part->transform().localPosition()), 0.3f);
      EXPECT_LT(glm::length(part->transform().localScale()), 0.5f);
      EXPECT_FALSE(part->castsShadow);
    }
    ++built;
  }
  // An exact count, so adding or removing a shop item with a template means changing this number.
  EXPECT_EQ(built, 26);
}

TEST_F(SkinModelsTest, AnUnknownTemplateIsRefusedByName) {
  engine::GameObject& skin = world.CreateGameObject("skin");
  // Caught by hand instead of with EXPECT_THROW so that the message can be searched for the
  // refused name.
  try {
    BuildSkinModel(skin, "Jetpack");
    ADD_FAILURE() << "built an unknown skin";
  } catch (const std::invalid_argument& error) {
    EXPECT_NE(std::string(error.what()).find("Jetpack"), std::string::npos) << error.what();
  }
  // The refusal must leave the object without half-built parts.
  EXPECT_EQ(skin.transform().childCount(), 0);
}

}  // namespace
}  // namespace tt
