#include "content/looks/stickman_builder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/looks/skin_models.h"
#include "content/looks/stickman_clips.h"
#include "content/looks/unit_models.h"
#include "platform/core/world.h"
#include "platform/math/rotation.h"
#include "platform/render/mesh_renderer.h"

namespace tt {
namespace {

struct Figure {
  StickmanRig rig;
  std::vector<engine::MeshRenderer*> parts;
};

// A figure at a spot of its own, wearing a skin on `bone` as the shop puts it there, squashed
// the way a merge squashes its Visual.
Figure Build(engine::World& world, const StickmanLook& look, StickmanBones bones, const char* skin,
             engine::Transform* StickmanRig::*bone) {
  engine::GameObject& root = world.CreateGameObject("Figure");
  root.transform().SetLocalPosition({3, 0, 7});
  root.transform().SetLocalRotation(engine::Euler(0, 200, 0));
  Figure figure{BuildStickman(root, look, bones), {}};
  figure.rig.visual->transform().SetLocalScale(look.scale * glm::vec3(1.1f, 0.85f, 1.1f));
  engine::GameObject& worn = world.CreateGameObject(skin, figure.rig.*bone);
  BuildSkinModel(worn, skin);
  std::vector<engine::MeshRenderer*> wornParts;
  worn.GetComponentsInChildren(wornParts, true);
  if (bones == StickmanBones::Drawn) {
    for (engine::MeshRenderer* part : wornParts) figure.rig.animator->Attach(*part, *(figure.rig.*bone));
  }
  root.GetComponentsInChildren(figure.parts, true);
  return figure;
}

float Distance(const glm::mat4& a, const glm::mat4& b) {
  float largest = 0;
  for (int c = 0; c < 4; ++c)
    for (int r = 0; r < 4; ++r) largest = std::max(largest, std::abs(a[c][r] - b[c][r]));
  return largest;
}

// Every look, in each clip, wearing a skin on each of the bones skins are worn on: a figure drawn
// from the shared pose shows each of its meshes, the worn ones too, where a figure posing its
// bones has it.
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
    ASSERT_EQ(posing.parts.size(), drawn.parts.size());
    for (const Figure* figure : {&posing, &drawn}) figure->rig.animator->Play(c.state);
    for (int frame = 0; frame < 41; ++frame) {
      world.Step(1.0f / 60);
      if (frame % 10 != 0) continue;
      for (std::size_t i = 0; i < posing.parts.size(); ++i) {
        EXPECT_LT(Distance(drawn.parts[i]->modelMatrix(), posing.parts[i]->modelMatrix()), 1e-5f * c.look.scale)
            << posing.parts[i]->gameObject().name() << " at frame " << frame;
      }
    }
    EXPECT_EQ(drawn.rig.head->localRotation(), glm::quat(1, 0, 0, 0)) << "its bones stay at rest";
  }
}

}  // namespace
}  // namespace tt
