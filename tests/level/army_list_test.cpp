/*
 * Checks that the army list keeps its soldiers in joining order while they leave from anywhere,
 * rejoin, are cleared or are destroyed. The list can be walked by iterator, by the transforms it
 * keeps and by its soldiers, and the tests turn each walk into a list of pointers so that the
 * walks can be compared. Every test starts with ten soldiers, joined in index order by the
 * fixture's constructor.
 */
#include "level/army_list.h"

#include <gtest/gtest.h>

#include <vector>

#include "services/game_services_fixture.h"
#include "units/player_unit.h"

namespace tt {
namespace {

class ArmyListTest : public test::GameServicesTest {
 protected:
  ArmyListTest() {
    for (int i = 0; i < 10; ++i) soldiers.push_back(&world.CreateGameObject("unit").AddComponent<PlayerUnit>());
    for (PlayerUnit* unit : soldiers) army.Add(*unit);
  }
  std::vector<const PlayerUnit*> Order() const {
    std::vector<const PlayerUnit*> order;
    for (const engine::Ref<PlayerUnit>& unit : army) order.push_back(unit.Get());
    return order;
  }
  // By the transforms the list keeps beside its soldiers.
  std::vector<const PlayerUnit*> Placed() const {
    std::vector<const PlayerUnit*> placed;
    // Goes from the transform back to the soldier on its object, so a transform kept in the wrong
    // place shows up as a wrong pointer.
    army.ForEachTransform([&](const engine::Transform& at) { placed.push_back(at.gameObject().GetComponent<PlayerUnit>()); });
    return placed;
  }
  // By the walk over the soldiers themselves.
  std::vector<const PlayerUnit*> Walked() const {
    std::vector<const PlayerUnit*> walked;
    army.ForEachUnit([&](const PlayerUnit& unit) { walked.push_back(&unit); });
    return walked;
  }
  std::vector<const PlayerUnit*> Soldiers(std::initializer_list<int> indices) const {
    std::vector<const PlayerUnit*> picked;
    for (int i : indices) picked.push_back(soldiers[static_cast<std::size_t>(i)]);
    return picked;
  }

  // Plain pointers to components the world owns. After a soldier's object is destroyed, its entry
  // may still be compared but not used.
  std::vector<PlayerUnit*> soldiers;
  ArmyList army;
};

TEST_F(ArmyListTest, LeaversFromAnywhereLeaveTheOthersInJoiningOrder) {
  // Front, middle and back, then enough for the holes to be closed up, then the rest.
  for (int i : {0, 4, 9, 1, 5, 6, 8}) EXPECT_TRUE(army.Remove(*soldiers[static_cast<std::size_t>(i)])) << i;
  EXPECT_EQ(Order(), Soldiers({2, 3, 7}));
  EXPECT_EQ(Placed(), Order());
  EXPECT_EQ(Walked(), Order());
  EXPECT_EQ(army.size(), 3u);
  EXPECT_EQ(army.front().Get(), soldiers[2]);
  EXPECT_EQ(army.back().Get(), soldiers[7]);
  EXPECT_FALSE(army.Remove(*soldiers[4])) << "gone already";

  // Places kept across the closing up still find their soldiers.
  army.Add(*soldiers[4]);
  // The rejoined soldier 4 went to the back, giving 2, 3, 7, 4, and taking out 3 leaves 2, 7, 4.
  EXPECT_TRUE(army.Remove(*soldiers[3]));
  EXPECT_TRUE(army.Contains(*soldiers[7]));
  EXPECT_EQ(Order(), Soldiers({2, 7, 4}));
  EXPECT_EQ(Placed(), Order());
  EXPECT_EQ(Walked(), Order());
  for (int i : {7, 2, 4}) EXPECT_TRUE(army.Remove(*soldiers[static_cast<std::size_t>(i)])) << i;
  EXPECT_TRUE(army.empty());
  EXPECT_EQ(army.begin(), army.end());
}

TEST_F(ArmyListTest, ASoldierOfAnEarlierArmyIsNotTakenForTheOneInItsPlace) {
  army.clear();
  army.Add(*soldiers[5]);
  // Soldier 5 now has the first place, which soldier 0 held before the clear. A removal that
  // trusted the remembered place alone would throw out soldier 5.
  EXPECT_FALSE(army.Remove(*soldiers[0])) << "its old place now holds another soldier";
  // The old place of soldier 9 lies beyond the end of a list of one, so the lookup has to check
  // the range as well.
  EXPECT_FALSE(army.Contains(*soldiers[9]));
  EXPECT_EQ(Order(), Soldiers({5}));
  EXPECT_EQ(Placed(), Order());
  EXPECT_EQ(Walked(), Order());
}

TEST_F(ArmyListTest, ASoldierGoneWithoutLeavingIsPassedBy) {
  // The object is destroyed without a call to Remove, so the list still has an entry for it that
  // both walks must skip.
  world.DestroyImmediate(soldiers[3]->gameObject());
  std::vector<const PlayerUnit*> expected = Soldiers({0, 1, 2, 4, 5, 6, 7, 8, 9});
  EXPECT_EQ(Placed(), expected);
  EXPECT_EQ(Walked(), expected);
}

}  // namespace
}  // namespace tt
