#include "content/looks/stickman_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/drawn_meshes.h"
#include "content/looks/skin_models.h"
#include "content/looks/stickman_clips.h"
#include "content/looks/unit_models.h"
#include "platform/core/world.h"
#include "platform/math/rotation.h"
#include "platform/render/figure_renderer.h"
#include "platform/render/mesh_renderer.h"

namespace tt {
namespace {

struct Figure {
  engine::GameObject* root;
  StickmanRig rig;
  engine::GameObject* worn;
};

// A figure at a spot of its own, wearing a skin on `bone` as the shop puts it there, squashed
// the way a merge squashes its Visual.
Figure Build(engine::World& world, const StickmanLook& look, StickmanBones bones, const char* skin,
             engine::Transform* StickmanRig::*bone) {
  engine::GameObject& root = world.CreateGameObject("Figure");
  root.transform().SetLocalPosition({3, 0, 7});
  root.transform().SetLocalRotation(engine::Euler(0, 200, 0));
  Figure figure{&root, BuildStickman(root, look, bones), nullptr};
  figure.rig.visual->transform().SetLocalScale(look.scale * glm::vec3(1.1f, 0.85f, 1.1f));
  figure.worn = &world.CreateGameObject(skin, figure.rig.*bone);
  BuildSkinModel(*figure.worn, skin);
  std::vector<engine::MeshRenderer*> wornParts;
  figure.worn->GetComponentsInChildren(wornParts, true);
  if (bones == StickmanBones::Drawn) {
    for (engine::MeshRenderer* part : wornParts) figure.rig.animator->Attach(*part, *(figure.rig.*bone));
  }
  return figure;
}

// What the figure draws this frame, in the order the renderer is given it: its own meshes (its
// part objects wake depth first), then the skin's, put on once the figure is awake.
std::vector<test::DrawnMesh> Drawn(const Figure& figure) {
  std::vector<test::DrawnMesh> drawn = test::DrawnMeshes(*figure.root, true, figure.worn);
  for (const test::DrawnMesh& worn : test::DrawnMeshes(*figure.worn, true)) drawn.push_back(worn);
  return drawn;
}

// All generations.
int ObjectsBelow(const engine::Transform& transform) {
  int count = 0;
  for (int i = 0; i < transform.childCount(); ++i) count += 1 + ObjectsBelow(transform.GetChild(i));
  return count;
}

float Distance(const glm::mat4& a, const glm::mat4& b) {
  float largest = 0;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) largest = std::max(largest, std::abs(a[c][r] - b[c][r]));
  return largest;
}

// Every look, in each clip, wearing a skin on each of the bones skins are worn on: a figure drawn
// from the shared pose shows each of its meshes, the worn ones too, where a figure posing its
// bones has it, in the same colour and the same order, the same one casting the blob shadow.
TEST(StickmanBuilderTest, AFigureDrawnFromThePoseLooksLikeOnePosingItsBones) {
  struct Case {
    const char* name;
    StickmanLook look;
    const char* state;
    const char* skin;
    engine::Transform* StickmanRig::*bone;
  };
  const Case cases[] = {
      {"soldier 0 running, cap", SoldierLook(0), kRunState, "BaseballCap", &StickmanRig::head},
      {"soldier 3 running, shirt", SoldierLook(3), kRunState, "Hoodie", &StickmanRig::chest},
      {"soldier 5 idling, sword", SoldierLook(5), kIdleState, "GoldenSword", &StickmanRig::hand},
      {"strong enemy running, umbrella", EnemyLook(900), kRunState, "Umbrella", &StickmanRig::hand},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::World world;
    const Figure posing = Build(world, c.look, StickmanBones::Posed, c.skin, c.bone);
    const Figure drawn = Build(world, c.look, StickmanBones::Drawn, c.skin, c.bone);
    for (const Figure* figure : {&posing, &drawn}) figure->rig.animator->Play(c.state);
    for (int frame = 0; frame < 41; ++frame) {
      world.Step(1.0f / 60);
      if (frame % 10 != 0) continue;
      const std::vector<test::DrawnMesh> want = Drawn(posing);
      const std::vector<test::DrawnMesh> got = Drawn(drawn);
      ASSERT_EQ(got.size(), want.size());
      for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("mesh " + std::to_string(i) + " at frame " + std::to_string(frame));
        EXPECT_EQ(got[i].mesh, want[i].mesh);
        EXPECT_LT(Distance(got[i].model, want[i].model), 1e-5f * c.look.scale);
        EXPECT_EQ(got[i].color, want[i].color);
        EXPECT_EQ(got[i].castsShadow, want[i].castsShadow);
      }
    }
    EXPECT_EQ(drawn.rig.head->localRotation(), glm::quat(1, 0, 0, 0)) << "its bones stay at rest";
  }
}

// A drawn figure's meshes are no objects, nor are the bones nothing is worn on: below its Visual
// only the head, chest and hand, whatever the look.
TEST(StickmanBuilderTest, OnlyAFigurePosingItsBonesHasAnObjectPerMesh) {
  engine::World world;
  const StickmanLook look = SoldierLook(5);
  engine::GameObject& drawn = world.CreateGameObject("Drawn");
  engine::GameObject& posing = world.CreateGameObject("Posing");
  const StickmanRig drawnRig = BuildStickman(drawn, look, StickmanBones::Drawn);
  const StickmanRig posingRig = BuildStickman(posing, look, StickmanBones::Posed);
  const int bones = StickmanSkeleton()->boneCount();
  const std::size_t meshes = test::DrawnMeshes(drawn).size();
  EXPECT_EQ(ObjectsBelow(drawnRig.visual->transform()), 3);
  EXPECT_EQ(ObjectsBelow(posingRig.visual->transform()), bones + static_cast<int>(meshes));
  EXPECT_EQ(test::DrawnMeshes(posing).size(), meshes);
}

// Figures of one look draw from one list, figures of another from their own; a look built again
// after many others gets its own parts back.
TEST(StickmanBuilderTest, FiguresOfOneLookShareOnePartList) {
  engine::World world;
  const auto partsOf = [&](const StickmanLook& look) -> const engine::FigureParts& {
    const StickmanRig rig = BuildStickman(world.CreateGameObject("Figure"), look);
    return rig.visual->GetComponent<engine::FigureRenderer>()->parts();
  };
  const engine::FigureParts& first = partsOf(SoldierLook(2));
  EXPECT_EQ(&partsOf(SoldierLook(2)), &first);
  EXPECT_NE(&partsOf(SoldierLook(3)), &first);
  for (int power = 1; power <= 100; ++power) partsOf(EnemyLook(power));
  const engine::FigureParts& again = partsOf(SoldierLook(2));
  ASSERT_EQ(again.parts.size(), first.parts.size());
  for (std::size_t i = 0; i < first.parts.size(); ++i) {
    EXPECT_EQ(again.parts[i].mesh, first.parts[i].mesh);
    EXPECT_EQ(again.parts[i].inBone, first.parts[i].inBone);
    EXPECT_EQ(again.parts[i].color, first.parts[i].color);
  }
}

}  // namespace
}  // namespace tt
