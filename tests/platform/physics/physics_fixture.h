#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/probe.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace engine::testing {

// Notes every trigger enter its object receives as "<object> touched <other object>".
class TriggerLog : public Component {
 public:
  explicit TriggerLog(std::vector<std::string>& journal) : journal_(journal) {}
  void OnTriggerEnter(Collider& other) override {
    journal_.push_back(gameObject().name() + " touched " + other.gameObject().name());
  }

 private:
  std::vector<std::string>& journal_;
};

// A world with physics, stepped at 60 frames a second (one fixed step a frame).
class PhysicsTest : public ::testing::Test {
 protected:
  static constexpr int kCharacter = 6;
  static constexpr int kGround = 3;

  World world;
  Physics& physics = world.system<Physics>();
  std::vector<std::string> journal;

  GameObject& Object(const std::string& name, glm::vec3 position, int layer = 0) {
    GameObject& object = world.CreateGameObject(name);
    object.transform().SetPosition(position);
    object.SetLayer(layer);
    return object;
  }
  BoxCollider& AddBox(GameObject& object, glm::vec3 size, bool trigger = false) {
    auto& box = object.AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return box;
  }
  // A unit sphere carried by a kinematic body, the way code-driven soldiers move.
  GameObject& KinematicSphere(const std::string& name, glm::vec3 position, int layer = kCharacter) {
    GameObject& object = Object(name, position, layer);
    object.AddComponent<SphereCollider>();
    object.AddComponent<Rigidbody>().isKinematic = true;
    object.AddComponent<TriggerLog>(journal);
    return object;
  }
  GameObject& TriggerBox(const std::string& name, glm::vec3 position, int layer = 0) {
    GameObject& object = Object(name, position, layer);
    AddBox(object, glm::vec3(2), true);
    object.AddComponent<TriggerLog>(journal);
    return object;
  }
  void Steps(int count) { StepFrames(world, count); }
};

}  // namespace engine::testing
