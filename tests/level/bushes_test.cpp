/*
 * Checks what a bush on the path draws when it is activated and what it does to the soldiers that
 * walk into it. The fixture loads the economy and remote configuration, starts the level and puts
 * it in the moving state with a route. Each test then builds a bush, sends walkers through OnUnit
 * or the trigger, and reads the result from the army, the label and the bush's visuals. Soldiers
 * made by a bush are told apart by their CreatedBy object.
 */
#include "level/bushes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "flow/economy_manager.h"
#include "flow/remote_config.h"
#include "level/bushes_gui.h"
#include "platform/math/random.h"
#include "services/sdk_manager.h"
#include "units/level_fixture.h"

namespace tt {
namespace {

// A bush on the curve from the start to the tower, halfway, with the economy values of a run
// whose remote store is empty (the built-in defaults).
class BushTest : public test::LevelTest {
 protected:
  BushTest() {
    economy = &world.CreateGameObject("EconomyManager").AddComponent<EconomyManager>();
    bool loaded = false;
    world.CreateGameObject("SDKManager").AddComponent<SDKManager>().Load([] {});
    world.CreateGameObject("RemoteConfig").AddComponent<RemoteConfig>().Load([&loaded] { loaded = true; });
    // Loading reports through a callback, so the world is stepped until it has come. EXPECT is
    // used because a fatal ASSERT can't be used in a constructor.
    EXPECT_TRUE(StepUntilDone([&] { return loaded; }));
    Play();
    level->PlayerUnits.front()->RemoveUnit(true);  // the starting soldier stays out of the counts
    level->State = LevelState::MovingOnPath;
    // The path is assigned directly and not through SetPath, which would add bonus soldiers for a
    // route from the start and upset the counts.
    level->Path = Route({start, tower, enemies});
  }

  // Made inactive so `author` can set it up as the stage template does, then activated.
  Bushes& MakeBush(const std::function<void(Bushes&)>& author = {}) {
    engine::GameObject& object = world.CreateGameObject("Bushes", &stage->transform());
    // A bush draws its effect when it is activated, so it must stay inactive until its visuals,
    // label and authored values exist.
    object.SetActive(false);
    object.transform().SetLocalPosition({0, 0, 4});
    engine::BoxCollider& trigger = object.AddComponent<engine::BoxCollider>();
    trigger.isTrigger = true;
    trigger.size = glm::vec3(1.4f, 1.0f, 0.8f);
    Bushes& bush = object.AddComponent<Bushes>();
    bush.GoodVisual = world.CreateGameObject("GoodVisual", &object.transform());
    bush.BadVisual = world.CreateGameObject("BadVisual", &object.transform());
    BushesGUI& gui = world.CreateGameObject("GUI", &object.transform()).AddComponent<BushesGUI>();
    gui.Panel1 = world.CreateGameObject("Panel1", &gui.transform());
    gui.Text1 = gui.Panel1->AddComponent<engine::Text>();
    // A marker text, by which a test can tell that nothing has written the label yet.
    gui.Text1->SetText("?");
    bush.GUI = gui;
    // Runs while the object is still inactive, so the authored values are in place when the
    // activation below reads them.
    if (author) author(bush);
    object.SetActive(true);
    return bush;
  }
  static void Fixed(Bushes& bush, GateType type) {
    // Without this flag the next activation would replace the authored type and numbers with
    // random ones.
    bush.DontRandom = true;
    bush.Type = type;
  }

  // A soldier of the army on its way from the start to the tower, `walked` units along.
  PlayerUnit& Walker(int power = 1, float walked = 3.8f) {
    PlayerUnit& unit = pools->SpawnUnit(0, nullptr);
    // Set before the soldier joins, so that the army's power total is built from this value.
    unit.PowerLevel = power;
    level->AddUnit(unit);
    unit.SetDestinationPathPoint(*tower);
    unit.SetPathAndOffsetAndGo(stage->Paths[0], glm::vec3(0), true);
    // Distance and position are moved together: the walk continues from the distance, while
    // position is what the world sees. The default of 3.8 lies just short of the bush at 4.
    unit.unitMovement->traveledDistance = walked;
    unit.transform().SetPosition(stage->Paths[0]->PointAtDistance(walked, engine::EndOfPath::Stop));
    return unit;
  }
  // Soldiers of the army that `bush` made.
  std::vector<PlayerUnit*> MadeBy(const Bushes& bush) const {
    std::vector<PlayerUnit*> made;
    for (const engine::Ref<PlayerUnit>& unit : level->PlayerUnits)
      if (unit->CreatedBy.Get() == &bush.gameObject()) made.push_back(unit.Get());
    return made;
  }
  bool InArmy(const PlayerUnit& unit) const {
    return std::any_of(level->PlayerUnits.begin(), level->PlayerUnits.end(), [&](const engine::Ref<PlayerUnit>& member) { return member.Get() == &unit; });
  }
  static const std::string& Label(const Bushes& bush) { return bush.GUI->Text1->text(); }
  static bool LabelShown(const Bushes& bush) { return bush.GUI->Panel1->activeSelf(); }

  EconomyManager* economy = nullptr;
};

TEST_F(BushTest, ARandomBushDrawsFromTheDefaultEconomyEachTimeItIsActivated) {
  // A fixed seed makes the draws repeat from run to run, so the tolerances below can't fail by
  // chance.
  engine::Random::InitState(7);
  Bushes& bush = MakeBush();
  std::map<std::pair<GateType, int>, int> armyDraws;
  std::set<int> coins;
  std::set<int> quotas;
  int army = 0;
  int coinBushes = 0;
  int bad = 0;
  constexpr int kDraws = 3000;
  for (int i = 0; i < kDraws; ++i) {
    // Switching the object off and on makes the bush draw anew, so one bush can supply all the
    // samples.
    bush.gameObject().SetActive(false);
    bush.gameObject().SetActive(true);
    EXPECT_EQ(bush.BadVisual->activeSelf(), bush.Type == GateType::RemoveUnits);
    EXPECT_NE(bush.GoodVisual->activeSelf(), bush.BadVisual->activeSelf());
    switch (bush.Type) {
      case GateType::AddUnits:
        ++army;
        ++armyDraws[{bush.Type, bush.UnitsToAdd}];
        break;
      case GateType::MultiplyUnits:
        ++army;
        ++armyDraws[{bush.Type, bush.Multiplier}];
        break;
      case GateType::AddCoins:
        ++coinBushes;
        coins.insert(bush.CoinsToAdd);
        break;
      case GateType::RemoveUnits:
        ++bad;
        quotas.insert(bush.UnitsToRemove);
        break;
      default:
        ADD_FAILURE() << "drew type " << static_cast<int>(bush.Type);
    }
  }
  // Of 3000 draws about 1500 should affect the army, 600 pay coins and 900 remove soldiers, each
  // within 120.
  EXPECT_NEAR(army, kDraws * 0.5, kDraws * 0.04);
  EXPECT_NEAR(coinBushes, kDraws * 0.2, kDraws * 0.04);
  EXPECT_NEAR(bad, kDraws * 0.3, kDraws * 0.04);
  const std::set<std::pair<GateType, int>> kinds{{GateType::MultiplyUnits, 2}, {GateType::MultiplyUnits, 3}, {GateType::AddUnits, 10},
                                                  {GateType::AddUnits, 20},      {GateType::AddUnits, 30},      {GateType::AddUnits, 50}};
  std::set<std::pair<GateType, int>> drawn;
  for (const auto& [kind, count] : armyDraws) {
    drawn.insert(kind);
    // Six army effects share about 1500 draws, so each should come up about 250 times, give or
    // take 75.
    EXPECT_NEAR(count, army / 6.0, army * 0.05) << "equal chances";
  }
  EXPECT_EQ(drawn, kinds);
  // Some 600 coin draws cover the 150 amounts from 50 to 199, enough for both ends to turn up
  // under the fixed seed.
  EXPECT_EQ(*coins.begin(), 50);
  EXPECT_EQ(*coins.rbegin(), 199);
  // The default "-10,-50" runs from -10 towards -50: 10 to 49 soldiers.
  ASSERT_FALSE(quotas.empty());
  EXPECT_EQ(*quotas.begin(), 10);
  EXPECT_EQ(*quotas.rbegin(), 49);
}

TEST_F(BushTest, AnArmyEntryWithoutATypeMultiplies) {
  // The only army entry has no type, so every army draw has to use it and fall back to
  // multiplication.
  economy->BushesArmyAddPosibilities = {{std::nullopt, 10, {0, 0}}};
  Bushes& bush = MakeBush();
  for (int i = 0; i < 50; ++i) {
    bush.gameObject().SetActive(false);
    bush.gameObject().SetActive(true);
    // Coin and removal bushes don't draw from the army entries, so they are passed over.
    if (bush.Type != GateType::AddCoins && bush.Type != GateType::RemoveUnits) {
      EXPECT_EQ(bush.Type, GateType::MultiplyUnits);
      EXPECT_EQ(bush.Multiplier, 10);
    }
  }
}

TEST_F(BushTest, AFixedBushKeepsItsAuthoredEffectAndLook) {
  Bushes& bush = MakeBush([](Bushes& b) {
    Fixed(b, GateType::RemoveUnits);
    b.UnitsToRemove = 4;
  });
  // Repeated activation would soon expose a random draw that ignored DontRandom.
  for (int i = 0; i < 20; ++i) {
    bush.gameObject().SetActive(false);
    bush.gameObject().SetActive(true);
    EXPECT_EQ(bush.Type, GateType::RemoveUnits);
    EXPECT_EQ(bush.UnitsToRemove, 4);
  }
  EXPECT_TRUE(bush.BadVisual->activeSelf());
  EXPECT_FALSE(bush.GoodVisual->activeSelf());
  EXPECT_EQ(Label(bush), "?") << "the label is as authored until a soldier finds the bush";
}

TEST_F(BushTest, MultiplyingCopiesEveryPassingSoldierIntoItsWalk) {
  Bushes& bush = MakeBush([](Bushes& b) {
    Fixed(b, GateType::MultiplyUnits);
    b.Multiplier = 3;
  });
  // The five walkers start at 3.5 to 3.9, all short of the bush, so the copies have distinct
  // originals to start beside.
  for (int i = 0; i < 5; ++i) bush.OnUnit(Walker(2, 3.5f + 0.1f * static_cast<float>(i)));
  EXPECT_TRUE(bush.Discovered());
  EXPECT_FALSE(bush.GoodVisual->activeSelf());
  EXPECT_FALSE(bush.BadVisual->activeSelf());
  EXPECT_EQ(Label(bush), "X3");
  // A multiplier of 3 keeps each soldier and adds two copies: 5 + 5 * 2 = 15, of which the 10
  // copies count as made by the bush.
  EXPECT_EQ(level->PlayerUnits.size(), 15u);
  EXPECT_EQ(ArmyPower(), 15 * 2) << "copies take the soldier's power";
  const std::vector<PlayerUnit*> made = MadeBy(bush);
  ASSERT_EQ(made.size(), 10u);
  for (const PlayerUnit* copy : made) {
    EXPECT_TRUE(copy->IsMoving());
    EXPECT_EQ(copy->unitMovement->path, stage->Paths[0]);
    EXPECT_TRUE(copy->unitMovement->normalDirection);
    EXPECT_EQ(copy->destinationPathPoint.Get(), tower);
    EXPECT_EQ(copy->CurrentPathPoint.Get(), nullptr) << "in no path point";
    // 3.5 is where the rearmost original stood, so no copy may be set back to the beginning of the
    // curve.
    EXPECT_GE(copy->unitMovement->traveledDistance, 3.5f) << "walks on from beside its original";
  }
}

TEST_F(BushTest, RemovalTakesItsQuotaAndTheSurplusWalksOn) {
  Bushes& bush = MakeBush([](Bushes& b) {
    Fixed(b, GateType::RemoveUnits);
    b.UnitsToRemove = 12;
  });
  std::vector<std::string> labels;
  std::vector<bool> shown;
  for (int i = 0; i < 3; ++i) {
    PlayerUnit& unit = Walker(5);
    bush.OnUnit(unit);
    EXPECT_FALSE(InArmy(unit)) << "dies at once";
    // Label and visibility are noted after every visit, because the next visitor overwrites them.
    labels.push_back(Label(bush));
    shown.push_back(LabelShown(bush));
  }
  // The label shows what is still owed: 12 - 5 = 7, then 7 - 5 = 2. The third soldier pays the
  // rest and the label is hidden, so its text is not checked.
  EXPECT_EQ(labels[0], "-7");
  EXPECT_EQ(labels[1], "-2");
  EXPECT_EQ(shown, (std::vector<bool>{true, true, false}));
  const std::vector<PlayerUnit*> made = MadeBy(bush);
  // The third soldier has power 5 but only 2 is owed, so 5 - 2 = 3 comes back as three soldiers of
  // power 1.
  ASSERT_EQ(made.size(), 3u) << "3 comes back as level-0 soldiers";
  for (const PlayerUnit* unit : made) {
    EXPECT_EQ(unit->Level, 0);
    EXPECT_TRUE(unit->IsMoving());
    EXPECT_EQ(unit->destinationPathPoint.Get(), tower);
  }
  EXPECT_EQ(ArmyPower(), 3);
  PlayerUnit& late = Walker(5);
  bush.OnUnit(late);
  EXPECT_TRUE(InArmy(late)) << "the quota is paid";
}

TEST_F(BushTest, AddingComesWithTheFirstSoldierOnly) {
  Bushes& bush = MakeBush([](Bushes& b) {
    Fixed(b, GateType::AddUnits);
    b.UnitsToAdd = 10;
  });
  bush.OnUnit(Walker());
  bush.OnUnit(Walker());
  EXPECT_EQ(Label(bush), "+10");
  const std::vector<PlayerUnit*> made = MadeBy(bush);
  ASSERT_EQ(made.size(), 10u);
  for (const PlayerUnit* unit : made) EXPECT_EQ(unit->Level, 0);
  // Two walkers and ten added soldiers. A second addition would have made 22.
  EXPECT_EQ(level->PlayerUnits.size(), 12u);
}

TEST_F(BushTest, CoinsArePaidOnceWithTheCoinInTheLabel) {
  Bushes& bush = MakeBush([](Bushes& b) {
    Fixed(b, GateType::AddCoins);
    b.CoinsToAdd = 23;
  });
  for (int i = 0; i < 4; ++i) bush.OnUnit(Walker());
  // Four soldiers pass, but the sum stays at one payment of 23, and none of them is used up by it.
  EXPECT_EQ(level->CoinsThisLevel(), 23);
  EXPECT_EQ(Label(bush), "+23 <sprite name=\"Coin\">");
  EXPECT_EQ(level->PlayerUnits.size(), 4u);
}

TEST_F(BushTest, OnlyWalkingSoldiersNotItsOwnTriggerIt) {
  // Serves only as the creator in one of the cases below; no soldier enters it.
  Bushes& otherBush = MakeBush([](Bushes& b) { Fixed(b, GateType::AddCoins); });
  struct Case {
    const char* what;
    std::function<void(PlayerUnit&, const Bushes&)> make;
    bool triggers;
  };
  const Case cases[] = {
      {"walking, made by a point", [](PlayerUnit&, const Bushes&) {}, true},
      {"standing in a point", [](PlayerUnit& unit, const Bushes&) { unit.Clear(); }, false},
      {"made by this bush", [](PlayerUnit& unit, const Bushes& bush) { unit.CreatedBy = bush.gameObject(); }, false},
      {"made by another bush", [&](PlayerUnit& unit, const Bushes&) { unit.CreatedBy = otherBush.gameObject(); }, true},
      {"made by a tower", [&](PlayerUnit& unit, const Bushes&) { unit.CreatedBy = tower->gameObject(); }, true},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh bush, as discovery lasts and would hide the result of the next case.
    Bushes& bush = MakeBush([](Bushes& b) {
      Fixed(b, GateType::AddUnits);
      b.UnitsToAdd = 1;
    });
    PlayerUnit& unit = Walker();
    c.make(unit, bush);
    // The trigger is called with the soldier's collider, so the soldier needs a body before the
    // call. The case has already changed the soldier by then.
    GiveBody(unit);
    bush.OnTriggerEnter(*unit.Collider);
    EXPECT_EQ(bush.Discovered(), c.triggers) << c.what;
  }
}

TEST_F(BushTest, ASoldierWalkingTheCurveTouchesTheBush) {
  Bushes& bush = MakeBush([](Bushes& b) {
    Fixed(b, GateType::AddUnits);
    b.UnitsToAdd = 2;
  });
  // Starts three units before the bush, well outside its trigger, so only walking can bring the
  // two together.
  PlayerUnit& unit = Walker(1, 1.0f);
  // With a body the contact has to come from the world's own collision step; this test never calls
  // the bush itself.
  GiveBody(unit);
  ASSERT_TRUE(StepUntil([&] { return bush.Discovered(); }, 3)) << "the soldier walked through without touching it";
  // The trigger reaches 0.4 to either side of the bush along the curve. The rest of the 0.9 leaves
  // room for the soldier's body and the distance walked in a frame.
  EXPECT_NEAR(unit.transform().position().z, bush.transform().position().z, 0.9f);
  EXPECT_EQ(MadeBy(bush).size(), 2u);
}

}  // namespace
}  // namespace tt
