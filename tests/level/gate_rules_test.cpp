/*
 * Runs the gate and merge rules on plain numbers, without a world or soldiers. A gate effect stays
 * constant while a tally carries what earlier visitors did to it, so most checks feed a series of
 * powers through one tally and compare the outcome of every visit. The other tests cover the
 * removal quota near the integer limit, the exchange of surplus power for soldiers, the merging of
 * equal soldiers and the table that describes the effects.
 */
#include "level/gate_rules.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace tt {
namespace {

// The numbers come from a plain function pointer, so only lambdas without captures fit. Fields the
// lambda leaves alone keep their defaults, which some cases rely on, such as a removal of nothing.
GateEffect Effect(GateType type, void (*numbers)(GateEffect&)) {
  GateEffect gate;
  gate.Type = type;
  numbers(gate);
  return gate;
}

// One visit in a few words: "+5" added, "taken" by the removal, "back 3" surplus, "x2" copies,
// "divided", "coins"; "passes" for a visit that does nothing.
std::string Describe(const GateVisit& visit) {
  // Words are added in a fixed order, so a visit with several outcomes has one spelling, for
  // example "taken back 1 coins".
  std::string words;
  const auto add = [&](const std::string& word) { words += (words.empty() ? "" : " ") + word; };
  if (visit.UnitsToAdd > 0) add("+" + std::to_string(visit.UnitsToAdd));
  if (visit.Removed) add("taken");
  if (visit.Surplus > 0) add("back " + std::to_string(visit.Surplus));
  if (visit.Copies > 0) add("x" + std::to_string(visit.Copies));
  if (visit.Divided) add("divided");
  if (visit.PaysCoins) add("coins");
  return words.empty() ? "passes" : words;
}

TEST(GateRulesTest, EachEffectActsOnTheSoldiersInTurn) {
  struct Case {
    const char* name;
    GateEffect gate;
    std::vector<int> powers;  // of the entering soldiers, in order
    std::vector<std::string> visits;
  };
  const Case cases[] = {
      {"addition comes with the first soldier only", Effect(GateType::AddUnits, [](GateEffect& g) { g.UnitsToAdd = 5; }),
       {1, 1}, {"+5", "passes"}},
      {"removal takes its quota and gives the surplus back",
       Effect(GateType::RemoveUnits, [](GateEffect& g) { g.UnitsToRemove = 5; }), {2, 2, 4, 1}, {"taken", "taken", "taken back 3", "passes"}},
      {"a removal of nothing takes nobody", Effect(GateType::RemoveUnits, [](GateEffect&) {}), {3}, {"passes"}},
      {"multiplication copies every soldier", Effect(GateType::MultiplyUnits, [](GateEffect& g) { g.Multiplier = 3; }),
       {1, 6}, {"x2", "x2"}},
      {"division lets the first of every group pass", Effect(GateType::DivideUnits, [](GateEffect& g) { g.Divider = 3; }),
       {1, 1, 1, 1, 1, 1, 1}, {"passes", "divided", "divided", "passes", "divided", "divided", "passes"}},
      {"a divider of 1 lets everyone pass", Effect(GateType::DivideUnits, [](GateEffect&) {}), {1, 1}, {"passes", "passes"}},
      {"coins are paid once", Effect(GateType::AddCoins, [](GateEffect& g) { g.CoinsToAdd = 20; }), {1, 1}, {"coins", "passes"}},
      {"coins wait for the removal's quota, and come on the visit that fills it",
       Effect(GateType::RemoveUnits | GateType::AddCoins,
              [](GateEffect& g) {
                // The powers 1, 1 and 2 add up to 4 against a quota of 3. The third visit
                // therefore fills it, gives 1 back and releases the coins, and the fourth finds
                // nothing left to do.
                g.UnitsToRemove = 3;
                g.CoinsToAdd = 20;
              }),
       {1, 1, 2, 1}, {"taken", "taken", "taken back 1 coins", "passes"}},
      {"a soldier the removal took is still copied",
       Effect(GateType::RemoveUnits | GateType::MultiplyUnits,
              [](GateEffect& g) {
                // The soldier of power 6 pays 2 and gets 4 back. A multiplier of 2 also means one
                // extra copy, although the original was taken.
                g.UnitsToRemove = 2;
                g.Multiplier = 2;
              }),
       {6}, {"taken back 4 x1"}},
      {"the division counts the soldiers the removal took",
       Effect(GateType::RemoveUnits | GateType::DivideUnits,
              [](GateEffect& g) {
                // Groups of two are counted over everyone who enters: soldiers 1 and 3 lead a
                // group and soldiers 2 and 4 are divided, whether the removal took them or not.
                g.UnitsToRemove = 2;
                g.Divider = 2;
              }),
       {1, 1, 1, 1}, {"taken", "taken divided", "passes", "divided"}},
  };
  for (const Case& c : cases) {
    // One tally serves all visits of a case, as it holds the quota paid and the place in the
    // group; a new case must start from an empty one.
    GateTally tally;
    std::vector<std::string> visits;
    for (const int power : c.powers) visits.push_back(Describe(EnterGate(c.gate, tally, power)));
    EXPECT_EQ(visits, c.visits) << c.name;
  }
}

TEST(GateRulesTest, ARemovalNearTheIntLimitDoesNotWrap) {
  int removed = 0;
  EXPECT_TRUE(TakePower(10, removed, 5).Taken);
  // Five of the quota of 10 is paid, so 5 of INT_MAX is used and the rest is surplus. Adding the
  // full power to the 5 already removed would overflow, so the running sum stops at INT_MAX.
  EXPECT_EQ(TakePower(10, removed, INT_MAX).Surplus, INT_MAX - 5);
  EXPECT_EQ(removed, INT_MAX);
  EXPECT_FALSE(TakePower(10, removed, 5).Taken) << "the quota is paid";
}

TEST(GateRulesTest, TheSurplusComesBackAsTheStrongestSoldiersBelowIt) {
  struct Case {
    const char* name;
    std::vector<int> power;
    int surplus;
    std::vector<int> levels;  // made, in order
  };
  // A surplus of 6 gives level 2 (power 4), as 4 is below 6. The 2 left is not above level 1's
  // power of 2, so it comes back as two soldiers of power 1. The weakest level may equal what is
  // left, otherwise that last 1 would be lost.
  const Case cases[] = {
      {"a level is used only below the surplus", {1, 2, 4, 8, 16, 32}, 6, {2, 0, 0}},
      {"equal to a level comes back smaller", {1, 2, 4, 8, 16, 32}, 32, {4, 3, 2, 1, 0, 0}},
      {"the strongest configured level comes first", {1, 2, 4, 8, 16, 32, 64}, 100, {6, 5, 1, 0, 0}},
      {"less than the weakest soldier is lost", {2, 5}, 1, {}},
      {"a level of no power never comes back", {0, 2}, 3, {1}},
      {"no levels make nothing", {}, 5, {}},
  };
  for (const Case& c : cases) {
    std::vector<int> made;
    // Only the powers matter here, so the merge numbers stay empty. The callback gets one level
    // index per soldier made.
    ReturnSurplus(c.surplus, SoldierLevels{c.power, {}}, [&](int level) { made.push_back(level); });
    EXPECT_EQ(made, c.levels) << c.name;
  }
}

TEST(GateRulesTest, MergesCascadeUpToTheStrongestLevel) {
  struct Case {
    const char* name;
    std::vector<int> needed;
    std::vector<int> counts;
    std::vector<int> merged;
  };
  // These powers set the number of levels to three, so a shorter list of counts grows to three
  // entries.
  const std::vector<int> power{1, 4, 14};
  const Case cases[] = {
      {"three of a kind make one", {3, 3, 3}, {7}, {1, 2, 0}},
      {"new soldiers merge in turn", {3, 3, 3}, {10}, {1, 0, 1}},
      {"a merge of one climbs to the top", {1, 1, 1}, {2}, {0, 0, 2}},
      {"the strongest level does not merge", {3, 3, 3}, {0, 0, 5}, {0, 0, 5}},
      {"a level that needs nobody does not merge", {0, 3, 3}, {9, 3}, {9, 0, 1}},
      {"a level without an entry does not merge", {3}, {3, 3}, {0, 4, 0}},
  };
  for (const Case& c : cases) {
    std::vector<int> counts = c.counts;
    // Ten soldiers with three needed make three merges and leave 1. Those three merge again into
    // one of the top level, giving 1, 0, 1. When one soldier is enough to merge, the top level is
    // what ends the climb.
    MergeAll(counts, SoldierLevels{power, c.needed});
    EXPECT_EQ(counts, c.merged) << c.name;
  }
}

// The labels and the level reader take a row's number through its member: a row that names or
// shows a number must have one.
TEST(GateRulesTest, EveryRowThatNamesOrShowsANumberHasOne) {
  for (const GateEffectKind& kind : kGateEffectKinds) {
    // Compares addresses, so a second row with the same flag would fail here: the lookup can
    // return only one of the two.
    EXPECT_EQ(&KindOf(kind.Flag), &kind) << kind.Name << " has one row";
    EXPECT_EQ(kind.NumberName.empty(), kind.Number == nullptr) << kind.Name;
    // A label needs a panel to appear on as well as a number to show; a row without a label is
    // free of both demands.
    EXPECT_TRUE(kind.Label.empty() || (kind.Number && kind.Panel > 0)) << kind.Name;
  }
}

}  // namespace
}  // namespace tt
