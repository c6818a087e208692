/*
 * Checks a list that places each soldier by power as it joins and never re-sorts afterwards. Small
 * cases fix the rules for equal powers, for soldiers whose power changes while they stand in the
 * list, and for soldiers that move between lists. A long pseudo-random run then compares the list
 * with a plain vector after every step.
 */
#include "level/ordered_list_of_units.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "services/game_services_fixture.h"
#include "units/player_unit.h"

namespace tt {
namespace {

class OrderedListOfUnitsTest : public test::GameServicesTest {
 protected:
  PlayerUnit& Unit(int power) {
    PlayerUnit& unit = world.CreateGameObject("unit").AddComponent<PlayerUnit>();
    unit.PowerLevel = power;
    return unit;
  }
  std::vector<const PlayerUnit*> Order() const {
    std::vector<const PlayerUnit*> order;
    for (const engine::Ref<PlayerUnit>& unit : list) order.push_back(unit.Get());
    return order;
  }
  OrderedListOfUnits list;
};

TEST_F(OrderedListOfUnitsTest, KeepsAscendingPowerWithEqualPowersInArrivalOrder) {
  PlayerUnit& firstOne = Unit(1);
  PlayerUnit& three = Unit(3);
  PlayerUnit& secondOne = Unit(1);
  PlayerUnit& two = Unit(2);
  for (PlayerUnit* unit : {&firstOne, &three, &secondOne, &two}) list.Add(*unit);
  EXPECT_EQ(Order(), (std::vector<const PlayerUnit*>{&firstOne, &secondOne, &two, &three}));

  // The order is fixed at insertion.
  firstOne.PowerLevel = 10;
  // Now the strongest, it still stands first: a change of power moves nobody.
  EXPECT_EQ(&list[0], &firstOne);
  EXPECT_EQ(list.IndexOf(three), 3);
  EXPECT_TRUE(list.Remove(secondOne));
  // Removing a soldier that is not in the list reports false and changes nothing.
  EXPECT_FALSE(list.Remove(secondOne));
  EXPECT_FALSE(list.Contains(secondOne));
  EXPECT_EQ(list.FirstOrDefault([](const PlayerUnit& unit) { return unit.PowerLevel == 2; }), &two);
  EXPECT_EQ(list.FirstOrDefault([](const PlayerUnit& unit) { return unit.PowerLevel == 7; }), nullptr);
  EXPECT_EQ(list.Count(), 3);
}

TEST_F(OrderedListOfUnitsTest, RefusesWritesAndInsertsAtAnIndex) {
  PlayerUnit& unit = Unit(1);
  list.Add(unit);
  try {
    list.Set(0, unit);
    FAIL();
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Cannot set an indexed item in a sorted list.");
  }
  try {
    list.Insert(0, unit);
    FAIL();
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(), "Cannot insert an indexed item in a sorted list.");
  }
  // Both refusals come before any change, so the list still holds its one soldier.
  EXPECT_EQ(list.Count(), 1);
}

TEST_F(OrderedListOfUnitsTest, AJoinerGoesBeforeTheFirstSoldierStrongerNowNotWhenItCame) {
  PlayerUnit& weak = Unit(1);
  PlayerUnit& winner = Unit(14);
  for (PlayerUnit* unit : {&weak, &winner}) list.Add(*unit);
  winner.PowerLevel = 10;  // a won fight left it weaker, where it stands
  PlayerUnit& between = Unit(12);
  PlayerUnit& weaker = Unit(5);
  list.Add(between);
  list.Add(weaker);
  // The 12 finds nobody stronger, since the winner now counts as 10, and goes to the end; against
  // the winner's old 14 it would have gone in front. The 5 then stops before the 10.
  EXPECT_EQ(Order(), (std::vector<const PlayerUnit*>{&weak, &weaker, &winner, &between}));
}

TEST_F(OrderedListOfUnitsTest, ASoldierThatMovedOnIsFoundOnlyWhereItStandsNow) {
  OrderedListOfUnits next;
  PlayerUnit& mover = Unit(1);
  list.Add(mover);
  list.RemoveAt(0);
  PlayerUnit& standing = Unit(3);
  next.Add(standing);
  // With power 1 it goes in front of the 3, so it stands at index 0 here, the same index it had in
  // the first list.
  next.Add(mover);
  // Its old place in the first list now holds someone else.
  PlayerUnit& newcomer = Unit(1);
  // The newcomer takes index 0 of the first list. A lookup that trusted the mover's index without
  // checking who stands there would find, or remove, the wrong soldier.
  list.Add(newcomer);
  EXPECT_FALSE(list.Contains(mover));
  EXPECT_FALSE(list.Remove(mover));
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(next.IndexOf(mover), 0);
  EXPECT_TRUE(next.Remove(mover));
  EXPECT_EQ(next.Count(), 1);
  EXPECT_EQ(&next[0], &standing);
  list.Clear();
  EXPECT_FALSE(list.Contains(newcomer)) << "a cleared list forgets everyone";
  EXPECT_EQ(list.begin(), list.end());
}

// Long mixed runs of joins, departures from the front and the middle, deaths of soldiers that are
// not there and fights that weaken soldiers in place, checked step by step against a plain
// vector that follows the rule literally.
TEST_F(OrderedListOfUnitsTest, MixedJoinsAndDeparturesKeepTheOrderOfAPlainScan) {
  std::vector<PlayerUnit*> soldiers;
  for (int i = 0; i < 64; ++i) soldiers.push_back(&Unit(1));
  std::vector<PlayerUnit*> model;
  // A fixed seed makes every run repeat the same steps, so a reported step number can be reached
  // again.
  std::uint32_t random = 12345;
  const auto next = [&random](std::uint32_t below) {
    random = random * 1664525u + 1013904223u;
    // The low bits of such a generator repeat in short cycles, so they are shifted out before the
    // remainder is taken. The argument below must not be 0.
    return (random >> 8) % below;
  };
  for (int step = 0; step < 4000; ++step) {
    PlayerUnit& unit = *soldiers[next(static_cast<std::uint32_t>(soldiers.size()))];
    const auto at = std::find(model.begin(), model.end(), &unit);
    switch (next(6)) {
      case 0:
      case 1:
        if (at != model.end()) break;
        // Just six powers, 0 to 5, for 64 soldiers, so ties are frequent and the rule for equal
        // powers is exercised.
        unit.PowerLevel = static_cast<int>(next(6));
        list.Add(unit);
        // Inserts before the first strictly stronger soldier by present power, so equals stay in
        // arrival order and soldiers weakened in place are judged as they are now.
        model.insert(std::find_if(model.begin(), model.end(), [&](const PlayerUnit* other) { return other->PowerLevel > unit.PowerLevel; }),
                     &unit);
        break;
      case 2:
        if (model.empty()) break;
        list.RemoveAt(0);
        model.erase(model.begin());
        break;
      case 3:
        ASSERT_EQ(list.Remove(unit), at != model.end()) << step;
        if (at != model.end()) model.erase(at);
        break;
      case 4:
        // Takes off between 1 and the whole power, so the result never falls below 0. The check
        // for power above 0 also keeps next from dividing by 0. Both list and model see the
        // change, as they share the soldiers.
        if (at != model.end() && unit.PowerLevel > 0) unit.PowerLevel -= static_cast<int>(next(static_cast<std::uint32_t>(unit.PowerLevel)) + 1);
        break;
      default:
        // An absent soldier has index -1; a present one must have its exact position in the model,
        // even after removals in front of it.
        ASSERT_EQ(list.IndexOf(unit), at == model.end() ? -1 : static_cast<int>(at - model.begin())) << step;
        if (!model.empty()) {
          ASSERT_EQ(&list[model.size() - 1], model.back()) << step;
        }
        break;
    }
    ASSERT_EQ(Order(), std::vector<const PlayerUnit*>(model.begin(), model.end())) << "step " << step;
  }
}

}  // namespace
}  // namespace tt
