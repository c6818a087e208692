#include <benchmark/benchmark.h>

#include <vector>

#include "foundation/scene_names.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr float kTrack = 60;  // the army marches along z and starts over past this

struct EnterCounter : engine::Component {
  long count = 0;
  void OnTriggerEnter(engine::Collider&) override { ++count; }
};

// 20 trigger boxes in four lanes along the track, each counting the bodies that enter it.
std::vector<EnterCounter*> AddTriggerBoxes(engine::World& world) {
  std::vector<EnterCounter*> bushes;
  for (int i = 0; i < 20; ++i) {
    engine::GameObject& bush = world.CreateGameObject("bush");
    bush.transform().SetPosition({(i % 4 - 1.5f) * 6, 0, 5.0f + 2.5f * static_cast<float>(i)});
    auto& box = bush.AddComponent<engine::BoxCollider>();
    box.size = {2, 2, 2};
    box.isTrigger = true;
    bushes.push_back(&bush.AddComponent<EnterCounter>());
  }
  return bushes;
}

// The side of the smallest square block that holds `soldiers`.
int BlockSide(int soldiers) {
  int side = 1;
  while (side * side < soldiers) ++side;
  return side;
}

// One frame with one physics step: N kinematic soldier spheres on the Character layer, packed
// 0.6 apart in a square block and moved by code every frame, marching through 20 trigger boxes.
void BM_StepOfMovingKinematicSpheres(benchmark::State& state) {
  const int soldiers = static_cast<int>(state.range(0));
  engine::World world;
  auto& physics = world.system<engine::Physics>();
  physics.IgnoreLayerCollision(tt::Layers::CHARACTER_INT, tt::Layers::CHARACTER_INT);

  const std::vector<EnterCounter*> bushes = AddTriggerBoxes(world);
  std::vector<engine::Transform*> army;
  const int side = BlockSide(soldiers);
  for (int i = 0; i < soldiers; ++i) {
    engine::GameObject& soldier = world.CreateGameObject("soldier");
    soldier.SetLayer(tt::Layers::CHARACTER_INT);
    soldier.transform().SetPosition({0.6f * static_cast<float>(i % side - side / 2), 0, -0.6f * static_cast<float>(i / side)});
    soldier.AddComponent<engine::SphereCollider>().radius = 0.25f;
    soldier.AddComponent<engine::Rigidbody>().isKinematic = true;
    army.push_back(&soldier.transform());
  }
  world.Step(kStep);

  for (auto _ : state) {
    for (engine::Transform* soldier : army) {
      glm::vec3 at = soldier->localPosition();
      at.z = at.z > kTrack ? at.z - kTrack - 0.6f * static_cast<float>(side) : at.z + 0.1f;
      soldier->SetLocalPosition(at);
    }
    world.Step(kStep);
  }
  long enters = 0;
  for (const EnterCounter* bush : bushes) enters += bush->count;
  state.counters["enters_per_step"] = static_cast<double>(enters) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StepOfMovingKinematicSpheres)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

// A soldier's body as the game makes it: a capsule on a kinematic body without gravity or turning.
engine::Transform& AddSoldierBody(engine::World& world, glm::vec3 at) {
  engine::GameObject& soldier = world.CreateGameObject("soldier");
  soldier.SetLayer(tt::Layers::CHARACTER_INT);
  soldier.transform().SetPosition(at);
  auto& capsule = soldier.AddComponent<engine::CapsuleCollider>();
  capsule.radius = 0.3f;
  capsule.height = 1;
  capsule.center = {0, 0.5f, 0};
  auto& body = soldier.AddComponent<engine::Rigidbody>();
  body.useGravity = false;
  body.freezeRotation = true;
  body.isKinematic = true;
  return soldier.transform();
}

// One frame with one physics step: N soldier bodies packed 0.6 apart, moved by code every frame
// (a few stand still), marching through 20 trigger boxes.
void BM_StepOfMarchingSoldierBodies(benchmark::State& state) {
  const int soldiers = static_cast<int>(state.range(0));
  engine::World world;
  auto& physics = world.system<engine::Physics>();
  physics.IgnoreLayerCollision(tt::Layers::CHARACTER_INT, tt::Layers::CHARACTER_INT);
  const std::vector<EnterCounter*> bushes = AddTriggerBoxes(world);
  std::vector<engine::Transform*> army;
  const int side = BlockSide(soldiers);
  for (int i = 0; i < soldiers; ++i) {
    const glm::vec3 at(0.6f * static_cast<float>(i % side - side / 2), 0, -0.6f * static_cast<float>(i / side));
    army.push_back(&AddSoldierBody(world, at));
  }
  world.Step(kStep);

  for (auto _ : state) {
    for (std::size_t i = 0; i < army.size(); ++i) {
      if (i % 10 == 0) continue;  // standing
      glm::vec3 at = army[i]->localPosition();
      at.z = at.z > kTrack ? at.z - kTrack - 0.6f * static_cast<float>(side) : at.z + 0.1f;
      army[i]->SetLocalPosition(at);
    }
    world.Step(kStep);
  }
  long enters = 0;
  for (const EnterCounter* bush : bushes) enters += bush->count;
  state.counters["enters_per_step"] = static_cast<double>(enters) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StepOfMarchingSoldierBodies)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// N soldier bodies made at one point and the first step after: a whole army joining at a gate.
void BM_SpawnOfSoldierBodiesAtOnePoint(benchmark::State& state) {
  const int soldiers = static_cast<int>(state.range(0));
  for (auto _ : state) {
    engine::World world;
    world.system<engine::Physics>().IgnoreLayerCollision(tt::Layers::CHARACTER_INT, tt::Layers::CHARACTER_INT);
    for (int i = 0; i < soldiers; ++i) AddSoldierBody(world, glm::vec3(0));
    world.Step(kStep);
  }
}
BENCHMARK(BM_SpawnOfSoldierBodiesAtOnePoint)->Arg(1000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
