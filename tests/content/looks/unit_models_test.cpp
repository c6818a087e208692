/*
 * Builds soldiers of each level and enemies of chosen powers, then measures what would be drawn:
 * the number of meshes, the shadow casters, the height of the head's top and the body colour. The
 * fixture's builders put each figure in one shared world and hand back its root with its rig.
 * Growth is tested by carrying the last figure's values through a loop, so the cases must run from
 * weakest to strongest. The placing of extras is read from the renderer's part list instead, since
 * a part there names its bone.
 */
#include "content/looks/unit_models.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "content/drawn_meshes.h"
#include "content/looks/stickman_builder.h"
#include "content/looks/stickman_clips.h"
#include "content/looks/stickman_rig.h"
#include "platform/core/world.h"
#include "platform/render/figure_renderer.h"

namespace tt {
namespace {

std::vector<test::DrawnMesh> Meshes(engine::GameObject& root) { return test::DrawnMeshes(root, true); }

int Casters(engine::GameObject& root) {
  int casting = 0;
  for (const test::DrawnMesh& mesh : Meshes(root)) casting += mesh.castsShadow ? 1 : 0;
  return casting;
}

// Alpha is left out, so with channels from 0 to 1 the sum runs from 0 for black to 3 for white.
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
    // The head's position is its middle, so half its diameter is added, brought to world size by
    // the scale inherited from the Visual and the bones above.
    return rig.head->position().y + rig.head->lossyScale().y * stickman::kHeadDiameter / 2;
  }

  engine::World world;
};

TEST_F(UnitModelsTest, EveryFigureIsSixBodyMeshesCastingOneShadowWithTheBonesItsClipsAnimate) {
  std::vector<Figure> figures;
  for (int level = 0; level < kSoldierLevels; ++level) figures.push_back(Soldier(level));
  // Power 0 and a very large one are included, so both ends of the range must give the same plain
  // figure.
  for (const int power : {0, 1, 40, 900, 100000}) figures.push_back(Enemy(power));
  for (const Figure& figure : figures) {
    // The address difference is the figure's index; it needs the loop variable to be a reference
    // into the vector, not a copy.
    SCOPED_TRACE(figure.root->name() + " " + std::to_string(&figure - figures.data()));
    // The first figure in the list is the level 0 soldier, the only soldier without extras.
    const bool plain = figure.root->name() == "Enemy" || &figure == figures.data();
    if (plain) {
      EXPECT_EQ(Meshes(*figure.root).size(), 6u) << "enemies and recruits wear no extras";
    }
    // Extras must not cast: a level with several of them still has a single blob shadow.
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
        // A track finds its bone by path, so a bone renamed in the skeleton but not in the clips
        // shows up here.
        EXPECT_GE(StickmanSkeleton()->BoneIndex(track.bonePath), 0) << track.bonePath;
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

TEST_F(UnitModelsTest, SoldiersAreDrawnLargerThanTheirBodiesAndEachLevelIsClearlyBiggerAndRicher) {
  // Starting from zero lets level 0 pass the comparisons with the level below.
  float below = 0;
  std::size_t meshesBelow = 0;
  for (int level = 0; level < kSoldierLevels; ++level) {
    SCOPED_TRACE(level);
    const Figure soldier = Soldier(level);
    const float height = Height(soldier.rig);
    if (level == 0) {
      EXPECT_NEAR(height, 0.5f * kFigureMagnification, 0.03f * kFigureMagnification);
    }
    EXPECT_GT(height, below * 1.12f) << "a merge must read as a gain";
    EXPECT_GT(Meshes(*soldier.root).size(), meshesBelow) << "one extra more than the level below";
    EXPECT_LT(SoldierBodyHeight(level), height / 2) << "the body that collides stays small";
    if (level > 0) {
      EXPECT_GT(SoldierBodyHeight(level), SoldierBodyHeight(level - 1));
    }
    below = height;
    meshesBelow = Meshes(*soldier.root).size();
  }
  // Five steps of 1.12 compound to only about 1.76, so the doubling asks for more than the checks
  // in the loop do.
  EXPECT_GT(below, 2 * Height(Soldier(0).rig)) << "the top level stands out in a crowd";
}

// The shop's skins sit on the head, the chest and the hand: no extra of a level may take one of
// those places, or a skin would hide in it or poke through it.
TEST_F(UnitModelsTest, NoLevelsExtraHangsOnTheBonesTheSkinsAreWornOn) {
  for (int level = 0; level < kSoldierLevels; ++level) {
    SCOPED_TRACE(level);
    const Figure soldier = Soldier(level);
    const engine::FigureParts& parts = soldier.rig.visual->GetComponent<engine::FigureRenderer>()->parts();
    const engine::Skeleton& skeleton = *StickmanSkeleton();
    for (const char* bone : {stickman::kHead, stickman::kHand}) {
      // Counted in the part list by bone index, because a figure drawn from the shared pose has no
      // object per mesh to look for.
      const auto held = std::count_if(parts.parts.begin(), parts.parts.end(),
                                      [&](const engine::FigurePart& part) { return part.bone == skeleton.BoneIndex(bone); });
      EXPECT_LE(held, 1) << bone << " holds its own mesh at most";
    }
    for (int i = 0; i < static_cast<int>(parts.parts.size()); ++i) {
      const engine::FigurePart& part = parts.parts[i];
      // The torso, which casts the shadow, is the chest itself.
      if (part.bone != skeleton.BoneIndex(stickman::kChest) || i == parts.shadowCaster) continue;
      // The fourth column of the part's matrix is its translation, here the part's middle relative
      // to the chest bone.
      const glm::vec3 at(part.inBone[3]);
      // Depth is not looked at, so a part on the back counts as much as one in front. One at x =
      // 0.05 is far enough to the side to pass; one at x = 0.02 must sit above or below the torso.
      const bool overTheShirt = std::abs(at.x) < 0.03f && std::abs(at.y) < stickman::kTorsoSize.y / 2;
      EXPECT_FALSE(overTheShirt) << "part " << i << " covers the middle of the chest";
    }
  }
}

TEST_F(UnitModelsTest, SoldierLevelsOutsideTheSixAreRefused) {
  // These are the nearest values outside the valid range, 0 to kSoldierLevels - 1.
  for (const int level : {-1, kSoldierLevels}) EXPECT_THROW(Soldier(level), std::invalid_argument) << level;
}

TEST_F(UnitModelsTest, EnemiesOutgrowALevelZeroSoldierAndGrowBiggerAndDarkerWithPowerUpToACap) {
  const float soldier = Height(Soldier(0).rig);
  struct Case {
    int power;
    bool growsFromPrevious;
  };
  // The last case must match the height at 1000, so the cap has to be reached by then; its
  // brightness is not compared.
  const Case cases[] = {{1, true}, {10, true}, {100, true}, {1000, true}, {1000000, false}};
  // Starting from the recruit's height makes even the weakest enemy, of power 1, taller than a
  // level 0 soldier.
  float previousHeight = soldier;
  // Higher than any sum of three channels from 0 to 1, so the first enemy passes.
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
