/*
 * Drives a walking enemy frame by frame, 60 frames to a second of play, and checks its patrol, its
 * fights with soldiers and its death. A test builds an enemy and perhaps a soldier in its way,
 * steps the world until something happens, then reads the enemy's state and the army's power. One
 * fixture leaves play unstarted; the one derived from it starts play in its constructor, so an
 * enemy made there patrols from the first step.
 */
#include "units/walking_enemy_unit.h"

#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "units/level_fixture.h"

namespace tt {
namespace {

// A walking enemy patrolling a straight 4-unit curve along +Z, from the world's origin, with a
// trigger around it and the parts its death shows; before play starts.
class WalkingEnemyBeforePlayTest : public test::LevelTest {
 protected:

  // On the lane x = `lane`, so that what is left of earlier fights stays out of its way.
  WalkingEnemyUnit& MakeEnemy(int power, float lane = 0.0f, float speed = 2.0f, float waitTime = 0.5f) {
    // The object is inactive while its collider, path and numbers are filled in and is switched on
    // last, so the enemy component is not active without its path.
    engine::GameObject& object = world.CreateGameObject("WalkingEnemyUnit");
    object.SetActive(false);
    object.SetLayer(Layers::CHARACTER_ENEMY_INT);
    engine::CapsuleCollider& trigger = object.AddComponent<engine::CapsuleCollider>();
    trigger.isTrigger = true;
    trigger.radius = 0.2f;
    trigger.height = 0.6f;
    trigger.center = glm::vec3(0, 0.3f, 0);
    WalkingEnemyUnit& enemy = object.AddComponent<WalkingEnemyUnit>();
    const std::vector<glm::vec3> anchors{{lane, 0, 0}, {lane, 0, 4}};
    enemy.Path = std::make_shared<const engine::CurvePath>(engine::BezierPath::FromAnchors(anchors));
    enemy.Speed = speed;
    enemy.WaitTime = waitTime;
    enemy.PowerLevel = power;
    enemy.Visual = world.CreateGameObject("Visual", &object.transform());
    enemy.Blood = world.CreateGameObject("Blood", &object.transform());
    enemy.Blood->transform().SetLocalScale(glm::vec3(0.7f));
    enemy.Blood->SetActive(false);
    object.SetActive(true);
    return enemy;
  }

  // A soldier of the army standing where the enemy will walk by.
  PlayerUnit& SoldierAt(int power, glm::vec3 position) {
    PlayerUnit& unit = pools->SpawnUnit(0, nullptr);
    unit.PowerLevel = power;
    level->AddUnit(unit);
    unit.transform().SetPosition(position);
    GiveBody(unit);
    return unit;
  }
  // Compares addresses, not power, so two soldiers of equal strength are not taken for each other.
  bool InArmy(const PlayerUnit& unit) const {
    for (const engine::Ref<PlayerUnit>& member : level->PlayerUnits)
      if (member.Get() == &unit) return true;
    return false;
  }
};

class WalkingEnemyTest : public WalkingEnemyBeforePlayTest {
 protected:
  // Play() comes first because the soldier removed next is the front of the army, which must not
  // be empty at that point.
  WalkingEnemyTest() {
    Play();
    level->PlayerUnits.front()->RemoveUnit(true);  // the starting soldier stays out of the counts
  }
};

// Built with its stage behind the menu, it waits for play: however long the menu stands, it is
// where it was built when play starts, and a second of play later where a second takes it.
TEST_F(WalkingEnemyBeforePlayTest, PatrolsOnlyOncePlayHasStarted) {
  SetUpStage();
  WalkingEnemyUnit& enemy = MakeEnemy(1, 3.0f, 2.0f, 0.5f);
  // 90 frames are 1.5 seconds, in which an enemy at speed 2 would have walked 3 units.
  Step(90);
  EXPECT_EQ(enemy.Distance(), 0.0f) << "walked behind the menu";
  Play();
  Step(30);
  // Half a second at speed 2 is 1 unit; the tolerance is one frame's walk, 2/60, plus a little for
  // rounding.
  EXPECT_NEAR(enemy.Distance(), 1.0f, 2.0f / 60 + 1e-4f) << "half a second of play at 2 per second";
}

TEST_F(WalkingEnemyTest, PatrolsBackAndForthPausingAtEachEnd) {
  WalkingEnemyUnit& enemy = MakeEnemy(1, 0.0f, 2.0f, 0.5f);
  const double made = world.time().time();
  Step(30);
  EXPECT_NEAR(enemy.transform().position().z, 1.0f, 0.05f);
  EXPECT_NEAR(glm::dot(enemy.transform().forward(), glm::vec3(0, 0, 1)), 1.0f, 1e-3f) << "upright, facing its way";
  EXPECT_NEAR(glm::dot(enemy.transform().up(), glm::vec3(0, 1, 0)), 1.0f, 1e-3f);

  ASSERT_TRUE(StepUntil([&] { return enemy.IsWaiting(); }, 3));
  const double turned = world.time().time();
  EXPECT_NEAR(turned - made, 2.0, 1.5 / 60) << "4 units at 2 per second";
  EXPECT_GE(enemy.Distance(), 4.0f) << "kept where the step left it";
  // The direction has flipped on arrival, when the pause begins, not when it ends.
  EXPECT_FALSE(enemy.NormalDirection());
  const glm::vec3 end = enemy.transform().position();

  // Keeps the time of the last frame still waiting, so that the two checks after the loop pin the
  // end of the pause between that frame and the next.
  double lastWaiting = turned;
  while (enemy.IsWaiting()) {
    EXPECT_EQ(enemy.transform().position(), end) << "pausing";
    lastWaiting = world.time().time();
    Step();
  }
  EXPECT_LE(lastWaiting, turned + 0.5 + 1e-9);
  EXPECT_GT(world.time().time(), turned + 0.5) << "the first frame strictly past the pause";
  EXPECT_LT(enemy.transform().position().z, end.z) << "walks back in the frame the pause ends";
  EXPECT_NEAR(glm::dot(enemy.transform().forward(), glm::vec3(0, 0, -1)), 1.0f, 1e-3f) << "facing back along the path";

  ASSERT_TRUE(StepUntil([&] { return enemy.IsWaiting(); }, 3));
  EXPECT_TRUE(enemy.NormalDirection());
  // Counted from the first turn: the 0.5 s pause, then 2 s for the 4 units back.
  EXPECT_NEAR(world.time().time() - turned, 0.5 + 2.0, 2.5 / 60);
}

// Both sides lose the smaller of the two powers: 7 against 3 leaves the soldier 4 and the enemy
// dead, 2 against 6 leaves the enemy 4 and the soldier dead. The army loses that same amount.
TEST_F(WalkingEnemyTest, FightsEverySoldierItTouchesByPower) {
  struct Case {
    int soldier;
    int enemy;
    bool soldierDies;
    bool enemyDies;
    int armyLoss;
  };
  const Case cases[] = {
      {5, 5, true, true, 5},
      {7, 3, false, true, 3},
      {2, 6, true, false, 2},
  };
  float lane = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.soldier << " against " << c.enemy);
    lane += 3.0f;
    WalkingEnemyUnit& enemy = MakeEnemy(c.enemy, lane);
    PlayerUnit& soldier = SoldierAt(c.soldier, {lane, 0, 1});
    const int armyBefore = ArmyPower();
    // A surviving enemy shows the fight only by its changed power, so waiting for its death alone
    // would miss the third case.
    ASSERT_TRUE(StepUntil([&] { return enemy.IsDead() || enemy.PowerLevel != c.enemy; }, 2)) << "they never met";
    EXPECT_EQ(ArmyPower(), armyBefore - c.armyLoss);
    EXPECT_EQ(enemy.IsDead(), c.enemyDies);
    EXPECT_EQ(InArmy(soldier), !c.soldierDies);
    if (!c.soldierDies) {
      EXPECT_EQ(soldier.PowerLevel, c.soldier - c.enemy);
    }
    if (!c.enemyDies) {
      EXPECT_EQ(enemy.PowerLevel, c.enemy - c.soldier);
      const float z = enemy.transform().position().z;
      // They meet near z = 1 on the way out, so 10 more frames, about 0.33 units, must raise z and
      // stay well short of the turn at 4.
      Step(10);
      EXPECT_GT(enemy.transform().position().z, z) << "patrols on";
    }
  }
}

TEST_F(WalkingEnemyTest, ABeatenEnemyStopsShowsItsBloodAndGoesThreeSecondsLater) {
  WalkingEnemyUnit& enemy = MakeEnemy(1);
  SoldierAt(9, {0, 0, 1});
  ASSERT_TRUE(StepUntil([&] { return enemy.IsDead(); }, 2));
  // This handle turns false once the enemy is destroyed, which the plain reference `enemy` cannot
  // show.
  const engine::Ref<WalkingEnemyUnit> ref(enemy);
  const glm::vec3 where = enemy.transform().position();
  EXPECT_FALSE(enemy.Visual->activeSelf());
  EXPECT_TRUE(enemy.Blood->activeSelf());
  Step(60);
  EXPECT_EQ(enemy.transform().position(), where);
  EXPECT_NEAR(enemy.Blood->transform().localScale().x, 0.7f, 1e-3f) << "grown back to its authored size";
  PlayerUnit& late = SoldierAt(3, where);
  Step(5);
  EXPECT_EQ(late.PowerLevel, 3) << "the dead fight no more";
  // 60 + 5 + 110 makes 175 frames since the death, 5 short of 3 seconds; the 10 that follow make
  // 185, just past it.
  Step(2 * 60 - 5 - 5);
  EXPECT_TRUE(ref);
  Step(10);
  EXPECT_FALSE(ref);
}

TEST_F(WalkingEnemyTest, IgnoresSoldiersAlreadyKilled) {
  struct Case {
    const char* what;
    int power;
    bool killed;
  };
  // A soldier beaten by an equal enemy is left at 0 while its body lies there.
  const Case cases[] = {{"negative power", -2, false}, {"dead at 0", 0, true}};
  float lane = 0.0f;
  for (const Case& c : cases) {
    lane += 3.0f;
    WalkingEnemyUnit& enemy = MakeEnemy(4, lane);
    PlayerUnit& ghost = SoldierAt(c.power, {lane, 0, 1});
    if (c.killed) ghost.RemoveUnit(false);
    // Read after the removal, so the ghost's own leaving does not count as a loss.
    const int army = ArmyPower();
    // 60 frames take the enemy from z = 0 to 2, right through the soldier's place at 1.
    Step(60);
    EXPECT_EQ(enemy.PowerLevel, 4) << c.what;
    EXPECT_EQ(ArmyPower(), army) << c.what;
  }
}

}  // namespace
}  // namespace tt
