#include "platform/physics/character_joint.h"
#include "platform/physics/physics_fixture.h"

namespace engine::testing {
namespace {

// Three capsules stacked along y, each joined to the one above at its top, like a leg.
struct Chain {
  std::vector<GameObject*> parts;
  std::vector<glm::vec3> anchorsInParent;  // where each joint sits on the part above

  Chain(World& world, bool jointed) {
    for (int i = 0; i < 3; ++i) {
      GameObject& part = world.CreateGameObject("part" + std::to_string(i));
      part.transform().SetPosition({0, 6.0f - 1.0f * static_cast<float>(i), 0});
      auto& capsule = part.AddComponent<CapsuleCollider>();
      capsule.radius = 0.2f;
      capsule.height = 1;
      part.SetLayer(7);
      part.AddComponent<Rigidbody>();
      if (i > 0 && jointed) {
        auto& joint = part.AddComponent<CharacterJoint>();
        joint.connectedBody = parts.back()->GetComponent<Rigidbody>();
        joint.anchor = {0, 0.5f, 0};
      }
      if (i > 0) {
        anchorsInParent.push_back(parts.back()->transform().InverseTransformPoint(part.transform().TransformPoint({0, 0.5f, 0})));
      }
      parts.push_back(&part);
    }
  }

  float WidestGap() const {
    float widest = 0;
    for (size_t i = 1; i < parts.size(); ++i) {
      const glm::vec3 onChild = parts[i]->transform().TransformPoint({0, 0.5f, 0});
      const glm::vec3 onParent = parts[i - 1]->transform().TransformPoint(anchorsInParent[i - 1]);
      widest = std::max(widest, glm::distance(onChild, onParent));
    }
    return widest;
  }
};

TEST(CharacterJoints, ARagdollChainThrownByAnImpulseStaysJointed) {
  for (bool jointed : {true, false}) {
    SCOPED_TRACE(jointed ? "jointed" : "loose");
    World world;
    world.system<Physics>().IgnoreLayerCollision(7, 7);  // limbs pass through each other
    GameObject& ground = world.CreateGameObject("ground");
    ground.transform().SetPosition({0, -0.5f, 0});
    ground.AddComponent<BoxCollider>().size = {40, 1, 40};
    Chain chain(world, jointed);
    StepFrames(world, 1);
    chain.parts[0]->GetComponent<Rigidbody>()->AddForce({3, 0, 8}, ForceMode::Impulse);

    float widest = 0;
    for (int i = 0; i < 180; ++i) {
      StepFrames(world, 1);
      widest = std::max(widest, chain.WidestGap());
    }
    if (jointed) {
      EXPECT_LT(widest, 0.1f);  // a tenth of a limb, at the moment of the throw
      EXPECT_GT(chain.parts[2]->transform().position().z, 1);  // the impulse pulled the whole chain
    } else {
      EXPECT_GT(widest, 1);
    }
  }
}

TEST(CharacterJoints, KinematicLimbsBecomeARagdollAndDestroyingOneLeavesTheRestSound) {
  World world;
  Chain chain(world, true);
  for (GameObject* part : chain.parts) part->GetComponent<Rigidbody>()->isKinematic = true;
  StepFrames(world, 30);
  EXPECT_FLOAT_EQ(chain.parts[2]->transform().position().y, 4);

  for (GameObject* part : chain.parts) part->GetComponent<Rigidbody>()->isKinematic = false;
  StepFrames(world, 30);
  EXPECT_LT(chain.WidestGap(), 0.05f);
  EXPECT_LT(chain.parts[2]->transform().position().y, 3.5f);

  world.DestroyImmediate(*chain.parts[1]);
  StepFrames(world, 30);
  EXPECT_LT(chain.parts[2]->transform().position().y, chain.parts[0]->transform().position().y);
}

}  // namespace
}  // namespace engine::testing
