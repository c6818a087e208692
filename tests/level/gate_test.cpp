/*
 * Runs a tower's gate inside a playing level and checks what it does to the soldiers that enter. A
 * test calls Play first, whose setup chooses the gate's type and amounts, then sends soldiers in
 * through Passes or Arrive. It then compares the soldiers in the tower by level, the army's total
 * power and the gate's four panels. Removal, division, multiplication and addition are read
 * straight after the entry, while merging and the pop and squash animations need the world stepped
 * frame by frame.
 */
#include "level/gate.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <vector>

#include "foundation/gameplay_configuration.h"
#include "platform/tween/case_name.h"
#include "units/level_fixture.h"
#include "units/visual_bounce.h"

namespace tt {
namespace {

class GateTest : public test::LevelTest {
 protected:
  void Play(std::function<void(Gate&)> setup) {
    // Stored before the base Play runs, because tests read the gate's labels right after Play with
    // no further call to apply the setup.
    towerGate = std::move(setup);
    LevelTest::Play();
    level->PlayerUnits.front()->RemoveUnit(true);  // the starting soldier stays out of the counts
    level->State = LevelState::MovingOnPath;
    level->Path = Route({start, tower, enemies});
  }
  // Soldiers in the tower by level.
  std::map<int, int> InTower() const {
    std::map<int, int> levels;
    // A level with no soldiers gets no entry, so an expected map lists just the levels present and
    // a stray soldier of another level fails the comparison.
    for (const engine::Ref<PlayerUnit>& unit : tower->UnitsInside) ++levels[unit->Level];
    return levels;
  }
  // A soldier of this power walking in; true when it is still standing in the tower after the gate.
  bool Passes(int power, int unitLevel = 0) {
    // The power is overwritten after spawning, so it can disagree with the level. Tests rely on
    // that to tell whether the gate works from the soldier's own power or from its level.
    PlayerUnit& unit = pools->SpawnUnit(unitLevel, nullptr);
    unit.PowerLevel = power;
    level->AddUnit(unit);
    // The gate acts inside this call: the next line already sees whether the soldier was taken,
    // without a frame passing.
    tower->AddUnit(unit);
    return tower->UnitsInside.Contains(unit);
  }
  // Tests number the panels from 1 to 4, while the GUI arrays start at 0.
  const std::string& Label(int panel) const { return TowerGate().GUI->Texts[static_cast<std::size_t>(panel - 1)]->text(); }
  bool Shown(int panel) const { return TowerGate().GUI->Panels[static_cast<std::size_t>(panel - 1)]->activeSelf(); }
};

TEST_F(GateTest, RemovalTakesItsQuotaAndGivesTheSurplusBack) {
  Play([](Gate& gate) {
    gate.Type = GateType::RemoveUnits;
    gate.UnitsToRemove = 5;
  });
  EXPECT_EQ(Label(1), "-5");
  // The quota counts power, not heads: 5 - 2 leaves 3, and the next soldier of power 2 leaves 1,
  // which is the "-1" on the label.
  EXPECT_FALSE(Passes(2));
  EXPECT_FALSE(Passes(2));
  EXPECT_EQ(Label(1), "-1");
  EXPECT_TRUE(Shown(1));
  EXPECT_FALSE(Passes(4, 1));  // 1 is taken, 3 comes back
  // The entrant was level 1, but its remaining power of 3 returns as three level-0 soldiers, so
  // the entrant itself is gone and Passes reports false.
  EXPECT_EQ(InTower(), (std::map<int, int>{{0, 3}}));
  EXPECT_EQ(ArmyPower(), 3);
  EXPECT_FALSE(Shown(1));
  EXPECT_TRUE(Passes(1)) << "the quota is paid";
}

TEST_F(GateTest, TheSurplusComesBackAsTheStrongestSoldiersBelowIt) {
  GameplayConfiguration::instance().UnitsPowerLevels = {1, 2, 4, 8, 16, 32};
  Play([](Gate& gate) {
    gate.Type = GateType::RemoveUnits;
    gate.UnitsToRemove = 2;
  });
  Arrive(*tower, 3);  // power 8: 2 taken, 6 back
  // The 6 comes back as one level-2 soldier of power 4 and two level-0 soldiers of power 1. The
  // remaining 2 is not turned into a level-1 soldier, although one would fit exactly.
  EXPECT_EQ(InTower(), (std::map<int, int>{{0, 2}, {2, 1}}));
}

TEST_F(GateTest, ASoldierTheRemovalTookIsStillCopiedWithThePowerItCameWith) {
  Play([](Gate& gate) {
    // Types combine as flags, so a single entry goes through both the removal and the
    // multiplication.
    gate.Type = GateType::RemoveUnits | GateType::MultiplyUnits;
    gate.UnitsToRemove = 2;
    gate.Multiplier = 2;
  });
  Passes(6, 1);  // 2 taken, 4 back as level-0 soldiers, and one copy of power 6
  EXPECT_EQ(InTower(), (std::map<int, int>{{0, 4}, {1, 1}}));
  EXPECT_EQ(ArmyPower(), 4 + 6) << "the copy has the soldier's power, not its level's";
}

TEST_F(GateTest, DivisionLetsTheFirstOfEveryGroupPass) {
  Play([](Gate& gate) {
    gate.Type = GateType::RemoveUnits | GateType::DivideUnits;
    // With a quota of 0 the removal takes nobody, so every refusal below comes from the division.
    // The flag is here to compete for panel 1.
    gate.UnitsToRemove = 0;
    gate.Divider = 3;
  });
  EXPECT_EQ(Label(1), "÷3") << "division wins panel 1";
  std::vector<bool> passed;
  for (int i = 0; i < 7; ++i) passed.push_back(Passes(1));
  // With a divider of 3, entries 1, 4 and 7 pass and the two after each of the first two passes
  // are held back.
  EXPECT_EQ(passed, (std::vector<bool>{true, false, false, true, false, false, true}));
}

TEST_F(GateTest, MultiplicationCopiesEveryEnteringSoldier) {
  Play([](Gate& gate) {
    gate.Type = GateType::MultiplyUnits;
    gate.Multiplier = 3;
  });
  EXPECT_EQ(Label(3), "X3");
  Passes(6);  // copies take the soldier's power, not their level's
  for (int i = 0; i < 3; ++i) Passes(1);
  // A multiplier of 3 counts the entrant itself, so each adds two copies: 4 entrants make 12, both
  // in the level's list and in the tower.
  EXPECT_EQ(level->PlayerUnits.size(), 12u);
  EXPECT_EQ(tower->NumberOfUnitsInside(), 12);
  EXPECT_TRUE(TowerGate().EverythingDone);
  EXPECT_EQ(ArmyPower(), 3 * 6 + 9 * 1);
}

TEST_F(GateTest, AdditionComesWithTheFirstSoldierOnly) {
  Play([](Gate& gate) {
    gate.Type = GateType::AddUnits;
    gate.UnitsToAdd = 5;
    gate.AddUnitType = 1;
  });
  EXPECT_EQ(Label(3), "+5");
  Arrive(*tower);
  Arrive(*tower);
  // Two entrants of level 0 and a single batch of five at level 1; a batch for each entrant would
  // give ten.
  EXPECT_EQ(InTower(), (std::map<int, int>{{0, 2}, {1, 5}}));
  for (int panel = 1; panel <= 4; ++panel) EXPECT_FALSE(Shown(panel));
  for (const engine::Ref<PlayerUnit>& unit : tower->UnitsInside)
    if (unit->Level == 1) {
      // CreatedBy marks a soldier as made by this tower's gate. The pop-in test below uses the
      // same mark to tell made soldiers from the one that walked in.
      EXPECT_EQ(unit->CreatedBy.Get(), &tower->gameObject());
    }
}

TEST_F(GateTest, MergingCascadesAndHoldsTheArmyUntilDone) {
  Play([](Gate& gate) { gate.Type = GateType::MergeUnits; });
  EXPECT_TRUE(Shown(4));
  for (int i = 0; i < 10; ++i) Arrive(*tower);  // 9 make 3 of level 1, which make 1 of level 2
  double lastChange = world.time().time();
  std::map<int, int> seen = InTower();
  bool released = false;
  // The frame limit turns a gate that never finishes into a failed assertion below instead of an
  // endless loop.
  for (int frame = 0; frame < 600 && !released; ++frame) {
    Step();
    // A change is recorded when the tower and the level agree on the number of soldiers, so a
    // moment in which just one of them has been updated does not move lastChange.
    if (InTower() != seen && tower->NumberOfUnitsInside() == static_cast<int>(level->PlayerUnits.size())) {
      seen = InTower();
      lastChange = world.time().time();
    }
    released = TowerGate().EverythingDone;
  }
  ASSERT_TRUE(released);
  EXPECT_EQ(seen, (std::map<int, int>{{0, 1}, {2, 1}}));
  // The hold ends 0.1 s after the last recorded change, with two frames of tolerance because time
  // advances in whole frames.
  EXPECT_NEAR(world.time().time() - lastChange, 0.1, 2.0 / 60);
  EXPECT_EQ(ArmyPower(), 1 + 14);
  for (int panel = 1; panel <= 4; ++panel) EXPECT_FALSE(Shown(panel));
  Step(3);
  EXPECT_LT(tower->NumberOfUnitsInside(), 2) << "the tower releases once done";
}

// The merge holds the soldiers it gathered until it carries them out; one that went back to its
// pool meanwhile and came out again is another soldier, and the merge leaves it alone.
TEST_F(GateTest, AMergeLeavesAGatheredSoldierAloneOnceItCameBackFromThePool) {
  Play([](Gate& gate) { gate.Type = GateType::MergeUnits; });
  std::vector<PlayerUnit*> gathered;
  for (int i = 0; i < 3; ++i) gathered.push_back(&Arrive(*tower));
  for (int frame = 0; frame < 60 && !gathered.front()->IsBeingMerged; ++frame) Step();
  ASSERT_TRUE(gathered.front()->IsBeingMerged);

  PlayerUnit& leaving = *gathered.front();
  leaving.RemoveUnit(true);
  PlayerUnit& reused = SpawnInto(*start);
  // The same address must come back, or the test proves nothing: the merge's old pointer has to
  // lead to a live soldier that is no longer the one it gathered.
  ASSERT_EQ(&reused, &leaving) << "the pool hands out the copy it took back last";
  Step(60);  // the merge carries out 0.4 s after gathering
  EXPECT_FALSE(reused.IsDead());
  EXPECT_TRUE(pools->PlayerUnitPool[0]->IsSpawned(reused.gameObject()));
}

// Which soldiers a gate visit leaves popping in: the ones the gate made, never the one that
// walked in.
struct PopCase {
  const char* name;
  std::function<void(Gate&)> setup;
  int enteringPower;
  // How many soldiers the gate makes. A multiplier of 3 gives 2 copies, and power 3 against a
  // quota of 1 gives a surplus of 2.
  int popping;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in place of its raw
// bytes.
void PrintTo(const PopCase& row, std::ostream* out) { *out << row.name; }

class GatePops : public GateTest, public ::testing::WithParamInterface<PopCase> {};

TEST_P(GatePops, OnlyTheSoldiersAGateMakesPopInAndEachEndsAtItsRestingSize) {
  const PopCase& row = GetParam();
  Play(row.setup);
  Passes(row.enteringPower);
  int popping = 0;
  for (const engine::Ref<PlayerUnit>& unit : level->PlayerUnits) {
    const bool made = unit->CreatedBy.Get() == &tower->gameObject();
    EXPECT_EQ(unit->Bounce->playing(), made ? VisualBounce::Kind::PopIn : VisualBounce::Kind::None) << unit->gameObject().name();
    popping += unit->Bounce->playing() == VisualBounce::Kind::PopIn;
  }
  EXPECT_EQ(popping, row.popping);
  // The cast drops a partial frame, so the extra one carries the animation past its end.
  Step(static_cast<int>(VisualBounce::kPopInSeconds * 60) + 1);
  for (const engine::Ref<PlayerUnit>& unit : level->PlayerUnits) {
    EXPECT_EQ(unit->Bounce->playing(), VisualBounce::Kind::None);
    EXPECT_EQ(unit->Visual->transform().localScale(), kVisualScale);
  }
}

INSTANTIATE_TEST_SUITE_P(Visits, GatePops,
                         ::testing::Values(PopCase{"Addition",
                                                   [](Gate& gate) {
                                                     gate.Type = GateType::AddUnits;
                                                     gate.UnitsToAdd = 4;
                                                   },
                                                   1, 4},
                                           PopCase{"Multiplication",
                                                   [](Gate& gate) {
                                                     gate.Type = GateType::MultiplyUnits;
                                                     gate.Multiplier = 3;
                                                   },
                                                   1, 2},
                                           PopCase{"RemovalSurplus",
                                                   [](Gate& gate) {
                                                     gate.Type = GateType::RemoveUnits;
                                                     gate.UnitsToRemove = 1;
                                                   },
                                                   3, 2}),
                         engine::testing::CaseName());

TEST_F(GateTest, AMergedSoldierSquashesWithoutPoppingAndSettlesAtItsRestingSize) {
  Play([](Gate& gate) { gate.Type = GateType::MergeUnits; });
  for (int i = 0; i < 3; ++i) Arrive(*tower);  // one merge of level 0
  ASSERT_TRUE(StepUntil([&] { return InTower() == std::map<int, int>{{1, 1}}; }, 2));
  PlayerUnit& merged = **tower->UnitsInside.begin();
  EXPECT_EQ(merged.Bounce->playing(), VisualBounce::Kind::Squash);
  // Checked in mid-squash, so that the equality at the end shows the size was restored and not
  // merely left untouched.
  EXPECT_NE(merged.Visual->transform().localScale(), kVisualScale);
  Step(static_cast<int>(VisualBounce::kSquashSeconds * 60) + 1);
  EXPECT_EQ(merged.Bounce->playing(), VisualBounce::Kind::None);
  EXPECT_EQ(merged.Visual->transform().localScale(), kVisualScale);
}

}  // namespace
}  // namespace tt
