#include "level/ordered_list_of_units.h"

#include <gtest/gtest.h>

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
  EXPECT_EQ(&list[0], &firstOne);
  EXPECT_EQ(list.IndexOf(three), 3);
  EXPECT_TRUE(list.Remove(secondOne));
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
  EXPECT_EQ(list.Count(), 1);
}

}  // namespace
}  // namespace tt
