/*
 * Checks how UnitMovement takes a walker to a target or along a curve, and how a soldier uses it
 * to settle, animate and arrive. Tests of movement alone use bare walkers and need no stage; those
 * about arriving, settling or copying call Play and take the starting soldier. A walk along a
 * curve is prepared by setting the path, direction and offset, and StartWalking then turns them
 * into the first `traveledDistance`.
 */
#include "units/unit_movement.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/glm_assertions.h"
#include "units/level_fixture.h"

namespace tt {
namespace {

using engine::testing::Near;

// A straight curve ten units along +Z from the origin.
class UnitMovementTest : public test::LevelTest {
 protected:
  UnitMovementTest() {
    const std::vector<glm::vec3> anchors{glm::vec3(0), glm::vec3(0, 0, 10)};
    line = std::make_shared<const engine::CurvePath>(engine::BezierPath::FromAnchors(anchors));
  }
  // The object has no unit component, so the flag alone marks it as an enemy.
  UnitMovement& Walker(bool enemy = false) {
    engine::GameObject& object = world.CreateGameObject("walker");
    UnitMovement& movement = object.AddComponent<UnitMovement>();
    movement.isEnemyUnit = enemy;
    return movement;
  }
  std::shared_ptr<const engine::CurvePath> line;
};

TEST_F(UnitMovementTest, ATargetWithinReachNeitherMovesNorTurnsTheWalker) {
  // The reach includes its limit: at 0.3 the walker stays put, at 0.31 it moves. Each round uses a
  // new walker at the origin.
  for (const auto& [distance, moves] : std::vector<std::pair<float, bool>>{{0.3f, false}, {0.31f, true}}) {
    UnitMovement& movement = Walker(true);
    movement.target = glm::vec3(distance, 0, 0);
    Step();
    EXPECT_EQ(movement.transform().position() != glm::vec3(0), moves) << distance;
    EXPECT_EQ(movement.transform().rotation() != glm::quat(1, 0, 0, 0), moves) << distance;
    EXPECT_TRUE(movement.target.has_value()) << "reaching it does not clear it";
  }
}

TEST_F(UnitMovementTest, AReverseWalkStartsAtTheFullLengthWhateverTheStartDistance) {
  UnitMovement& movement = Walker();
  movement.path = line;
  movement.startDistance = 3;
  // The direction is read by StartWalking, so it has to be set first. In reverse the walk begins
  // at the curve's length, 10, and `startDistance` is ignored; forward it begins at 3.
  movement.normalDirection = false;
  movement.StartWalking();
  EXPECT_FLOAT_EQ(movement.traveledDistance, line->Length());
  movement.normalDirection = true;
  movement.StartWalking();
  EXPECT_FLOAT_EQ(movement.traveledDistance, 3);
}

TEST_F(UnitMovementTest, WalkersFaceTheWayTheyWalkAndKeepTheirOffsetSideways) {
  for (const bool forward : {true, false}) {
    UnitMovement& movement = Walker(true);
    movement.path = line;
    movement.normalDirection = forward;
    movement.pathOffset = glm::vec3(0.5f, 0, 0);
    movement.StartWalking();
    Step(2);  // the offset follows the turn of the frame before
    const engine::Transform& walker = movement.transform();
    EXPECT_TRUE(Near(walker.forward(), glm::vec3(0, 0, forward ? 1 : -1), 1e-4f)) << forward;
    EXPECT_TRUE(Near(walker.up(), glm::vec3(0, 1, 0), 1e-4f)) << forward;
    // Facing +Z the walker's right is +x, so an offset of 0.5 puts it at 0.5. Turned round, its
    // right is -x and the same offset gives -0.5.
    EXPECT_NEAR(walker.position().x, forward ? 0.5f : -0.5f, 1e-4f) << "x is the walker's own right";
  }
}

TEST_F(UnitMovementTest, AnEnemyPassesTheEndOfItsPathWithoutArriving) {
  UnitMovement& movement = Walker(true);
  movement.path = line;
  movement.StartWalking();
  Step(6 * 60);
  // Still enabled, yet held at the curve's last point: for an enemy the distance may run on while
  // the position stays at z = 10.
  EXPECT_TRUE(movement.enableMovement);
  EXPECT_TRUE(Near(movement.transform().position(), glm::vec3(0, 0, 10), 1e-4f));
}

TEST_F(UnitMovementTest, ASoldierWhoseStepOvershootsLandsOnTheEndAndArrivesThatFrame) {
  Play();
  PlayerUnit& soldier = *level->PlayerUnits.front();
  // Arriving makes this destination the soldier's CurrentPathPoint, so it is set before the walk
  // begins.
  soldier.SetDestinationPathPoint(*tower);
  soldier.SetPathAndOffsetAndGo(line, glm::vec3(0), true);
  // A hundredth of a unit before the end, less than one frame's step, so the next frame must
  // overshoot.
  soldier.unitMovement->traveledDistance = line->Length() - 0.01f;
  Step();
  EXPECT_FALSE(soldier.IsMoving());
  EXPECT_EQ(soldier.CurrentPathPoint.Get(), tower);
}

TEST_F(UnitMovementTest, ASettlingSoldierExactlyATenthFromItsSpotHasArrived) {
  Play();
  PlayerUnit& soldier = *level->PlayerUnits.front();
  // At x = 0 the spot is exactly 0.1f away; where the point scatters its soldiers,
  // (x + 0.1f) - x may round above it, and that place is random.
  const glm::vec3 at(0, 0, soldier.transform().position().z);
  soldier.transform().SetPosition(at);
  soldier.InTowerPos = at + glm::vec3(0.1f, 0, 0);
  Step();
  EXPECT_FALSE(soldier.InTowerPos.has_value());
  // The soldier is not snapped onto the spot: a tenth away already counts as there, and it stays
  // where it was.
  EXPECT_EQ(soldier.transform().position(), at);
}

// A soldier asks for its states by index each frame: on each animator it is given, whatever the
// order of its states, it must play the ones it means.
TEST_F(UnitMovementTest, ASoldierPlaysItsStatesOnTheAnimatorItHasNow) {
  Play();
  PlayerUnit& soldier = *level->PlayerUnits.front();
  UnitMovement& movement = *soldier.unitMovement;
  // Idle is state 0 on the first model and 2 on the second, while run goes from 1 to 0. An index
  // kept from the first model would play run for idle and "Wave" for run.
  const std::vector<std::vector<const char*>> models = {{kIdleState, kRunState}, {kRunState, "Wave", kIdleState}};
  for (const std::vector<const char*>& states : models) {
    SCOPED_TRACE(states.front());
    engine::Animator& model = world.CreateGameObject("model", &soldier.transform()).AddComponent<engine::Animator>();
    for (const char* state : states) {
      model.AddClip(std::make_shared<const engine::AnimationClip>(engine::AnimationClip{state, 1, true, {}}));
    }
    // The animator is swapped under a living soldier, without any call that tells it so.
    movement.animator = &model;
    soldier.InTowerPos.reset();
    Step();
    EXPECT_EQ(model.currentState(), kIdleState);
    // Two units is well beyond the tenth that counts as arrived, so the soldier has to run.
    soldier.InTowerPos = soldier.transform().position() + glm::vec3(2, 0, 0);
    Step();
    EXPECT_EQ(model.currentState(), kRunState);
  }
}

TEST_F(UnitMovementTest, ASoldierCopiedOnTheWayWalksOnBesideTheOneItCopies) {
  Play();
  PlayerUnit& runner = *level->PlayerUnits.front();
  runner.SetDestinationPathPoint(*tower);
  runner.SetPathAndOffsetAndGo(line, glm::vec3(0), true);
  Step(60);
  PlayerUnit& copy = pools->SpawnUnit(0, nullptr);
  // CopyPathAndGo takes over the walk; the test itself puts the copy where the runner is.
  copy.transform().SetPositionAndRotation(runner.transform().position(), runner.transform().rotation());
  copy.CopyPathAndGo(runner);
  EXPECT_FLOAT_EQ(copy.unitMovement->traveledDistance, runner.unitMovement->traveledDistance);
  Step();
  const glm::vec3 apart = copy.transform().position() - runner.transform().position();
  EXPECT_NEAR(apart.z, 0, 1e-3f);
  // The copy may step out to either side, so only the size of the gap is checked. The equal z
  // shows that neither runs ahead.
  EXPECT_NEAR(std::abs(apart.x), 0.3f, 1e-3f);
  EXPECT_EQ(copy.destinationPathPoint.Get(), tower);
}

}  // namespace
}  // namespace tt
