#include "content/looks/unit_models.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "content/looks/stickman_clips.h"
#include "content/looks/stickman_rig.h"
#include "platform/core/world.h"
#include "platform/render/mesh_renderer.h"

namespace tt {
namespace {

std::vector<engine::MeshRenderer*> Renderers(engine::GameObject& root) {
  std::vector<engine::MeshRenderer*> found;
  root.GetComponentsInChildren(found, true);
  return found;
}

int Casters(engine::GameObject& root) {
  int casting = 0;
  for (const engine::MeshRenderer* renderer : Renderers(root)) casting += renderer->castsShadow ? 1 : 0;
  return casting;
}

float Brightness(glm::vec4 color) { return color.r + color.g + color.b; }

class UnitModelsTest : public ::testing::Test {
 protected:
  struct Figure {
    engine::GameObject* root;
    StickmanRig rig;
  };
  Figure Soldier(int level) {
    engine::GameObject& root = world.CreateGameObject("Soldier");
    return {&root, BuildSoldierModel(root, level)};
  }
  Figure Enemy(int power) {
    engine::GameObject& root = world.CreateGameObject("Enemy");
    return {&root, BuildEnemyModel(root, power)};
  }
  // The top of the head, the figure standing at the origin.
  static float Height(const StickmanRig& rig) {
    return rig.head->position().y + rig.head->lossyScale().y * stickman::kHeadDiameter / 2;
  }

  engine::World world;
};

TEST_F(UnitModelsTest, EveryFigureIsSixMeshesCastingOneShadowWithTheBonesItsClipsAnimate) {
  std::vector<Figure> figures;
  for (int level = 0; level < kSoldierLevels; ++level) figures.push_back(Soldier(level));
  for (const int power : {0, 1, 40, 900, 100000}) figures.push_back(Enemy(power));
  for (const Figure& figure : figures) {
    SCOPED_TRACE(figure.root->name() + " " + std::to_string(&figure - figures.data()));
    EXPECT_EQ(Renderers(*figure.root).size(), 6u);
    EXPECT_EQ(Casters(*figure.root), 1);
    EXPECT_EQ(figure.rig.visual->name(), "Visual");
    EXPECT_EQ(figure.rig.shadow->name(), "Shadow");
    EXPECT_EQ(figure.rig.head->gameObject().name(), "Head");
    EXPECT_EQ(figure.rig.chest->gameObject().name(), "Chest");
    EXPECT_EQ(figure.rig.hand->gameObject().name(), "Hand");
    EXPECT_EQ(figure.rig.animator->currentState(), kIdleState);
    for (const auto& clip : {StickmanRunClip(), StickmanIdleClip()}) {
      EXPECT_TRUE(figure.rig.animator->HasState(clip->name));
      for (const engine::BoneTrack& track : clip->tracks) {
        EXPECT_NE(figure.rig.visual->transform().Find(track.bonePath), nullptr) << track.bonePath;
      }
    }
  }
}

TEST_F(UnitModelsTest, HidingTheShadowObjectTakesTheBlobShadowAwayAndShowingItBringsItBack) {
  const Figure soldier = Soldier(0);
  soldier.rig.shadow->SetActive(false);
  EXPECT_EQ(Casters(*soldier.root), 0);
  soldier.rig.shadow->SetActive(true);
  EXPECT_EQ(Casters(*soldier.root), 1);
}

TEST_F(UnitModelsTest, SoldiersStartHalfAUnitTallAndGrowWithTheirLevel) {
  float below = 0;
  for (int level = 0; level < kSoldierLevels; ++level) {
    const float height = Height(Soldier(level).rig);
    if (level == 0) {
      EXPECT_NEAR(height, 0.5f, 0.03f);
    }
    EXPECT_GT(height, below * 1.05f) << "level " << level;
    below = height;
  }
  EXPECT_GT(below, 0.8f) << "the top level stands out in a crowd";
}

TEST_F(UnitModelsTest, SoldierLevelsOutsideTheSixAreRefused) {
  for (const int level : {-1, kSoldierLevels}) EXPECT_THROW(Soldier(level), std::invalid_argument) << level;
}

TEST_F(UnitModelsTest, EnemiesOutgrowALevelZeroSoldierAndGrowBiggerAndDarkerWithPowerUpToACap) {
  const float soldier = Height(Soldier(0).rig);
  struct Case {
    int power;
    bool growsFromPrevious;
  };
  const Case cases[] = {{1, true}, {10, true}, {100, true}, {1000, true}, {1000000, false}};
  float previousHeight = soldier;
  float previousBrightness = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.power);
    const float height = Height(Enemy(c.power).rig);
    const float brightness = Brightness(EnemyLook(c.power).body);
    if (c.growsFromPrevious) {
      EXPECT_GT(height, previousHeight);
      EXPECT_LT(brightness, previousBrightness);
    } else {
      EXPECT_FLOAT_EQ(height, previousHeight) << "a huge boss still fits the stage";
    }
    EXPECT_GT(EnemyLook(c.power).body.r, 2 * EnemyLook(c.power).body.g) << "red";
    previousHeight = height;
    previousBrightness = brightness;
  }
}

}  // namespace
}  // namespace tt
