#include "units/pool_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "units/level_fixture.h"

namespace tt {
namespace {

using test::LevelTest;

// The first shop item of a type, to wear.
int SkinOf(SkinType type) {
  for (const ShopItemSO& item : AssetsConfiguration::instance().AllShopItems)
    if (item.SkinType == type) return item.ID;
  return -1;
}

engine::GameObject* Worn(const engine::GameObject& bone) {
  return bone.transform().childCount() > 0 ? &bone.transform().GetChild(0).gameObject() : nullptr;
}

TEST_F(LevelTest, EnteringTheMenuOrTheNextLevelTakesBackEverySoldier) {
  Play();
  PlayerUnit& standing = SpawnInto(*start);
  PlayerUnit& fallen = SpawnInto(*start, 3);
  fallen.RemoveUnit(false);  // due back in two seconds
  const auto spawned = [&] { return pools->PlayerUnitPool[0]->SpawnedCount() + pools->PlayerUnitPool[3]->SpawnedCount(); };
  for (const GameState state : {GameState::Gameplay, GameState::GameOverWin, GameState::GameOverLose}) {
    pools->OnGameStatePreChange(state, GameState::Gameplay);
    EXPECT_EQ(spawned(), 3) << static_cast<int>(state);
  }
  pools->OnGameStatePreChange(GameState::Menu, GameState::GameOverWin);
  EXPECT_EQ(spawned(), 0);
  EXPECT_FALSE(pools->PlayerUnitPool[0]->IsSpawned(standing.gameObject()));
}

// Soldiers are made ahead only while the menu waits, a bounded slice a frame over the levels in
// order, until each pool holds its preload; play's frames make none.
TEST_F(LevelTest, TheMenuMakesThePreloadASliceAFrame) {
  pools->UnitPreload = {5, 3};
  pools->UnitPreloadPerFrame = 4;
  const auto held = [&] {
    const auto count = [&](int unitLevel) {
      const engine::ObjectPool& pool = *pools->PlayerUnitPool[unitLevel];
      return pool.IdleCount() + pool.SpawnedCount();
    };
    return std::pair(count(0), count(1));
  };
  Step();
  EXPECT_EQ(held(), std::pair(0, 0)) << "before the menu";
  game->GoToMenu();
  while (game->GameState() != GameState::Menu) Step();
  // From the frame after the menu takes taps.
  for (const std::pair<int, int>& expected : {std::pair(0, 0), std::pair(4, 0), std::pair(5, 3), std::pair(5, 3)}) {
    EXPECT_EQ(held(), expected);
    Step();
  }
  EXPECT_TRUE(pools->Preloaded());
  // A larger preload asked for during play waits for the next menu. The starting soldier was
  // taken from the preload.
  pools->UnitPreload[0] = 7;
  Play();
  Step();
  EXPECT_EQ(held(), std::pair(5, 3));
  EXPECT_EQ(pools->PlayerUnitPool[0]->SpawnedCount(), 1);
  game->GoToMenu();
  while (game->GameState() != GameState::Menu) Step();
  Step();
  EXPECT_EQ(held(), std::pair(7, 3));
}

TEST_F(LevelTest, TheSelectedSkinGoesOnItsBoneAndCastsNoShadow) {
  struct Case {
    SkinType type;
    std::string bone;
  };
  for (const Case& c : {Case{SkinType::Hat, "Head"}, Case{SkinType::Shirt, "Chest"}, Case{SkinType::InHand, "Hand"}}) {
    game->Progress.SkinsData().SelectedItem = SkinOf(c.type);
    Play();
    PlayerUnit& soldier = SpawnInto(*start);
    const engine::GameObject& bone = soldier.transform().Find(c.bone)->gameObject();
    const engine::GameObject* skin = Worn(bone);
    ASSERT_NE(skin, nullptr) << c.bone;
    EXPECT_EQ(skin->transform().localPosition(), glm::vec3(0));
    EXPECT_FALSE(skin->GetComponent<engine::MeshRenderer>()->castsShadow);
    game->GoToMenu();  // which also removes the stage
    Step();
    stage = nullptr;
  }
}

TEST_F(LevelTest, ASoldierWearsOneSkinHowEverItWentBack) {
  game->Progress.SkinsData().SelectedItem = SkinOf(SkinType::Hat);
  Play();
  PlayerUnit& soldier = *level->PlayerUnits.front();
  const engine::GameObject& head = soldier.transform().Find("Head")->gameObject();

  // Killed: the skin goes back at once, the soldier two seconds later.
  soldier.RemoveUnit(false);
  EXPECT_EQ(Worn(head), nullptr);

  // Swept back with the whole level, as entering the menu does: the skin goes back too.
  PlayerUnit& other = SpawnInto(*start);
  pools->OnLevelEnd();
  PlayerUnit& again = pools->SpawnUnit(0, nullptr);
  ASSERT_EQ(&again, &other);
  EXPECT_EQ(again.transform().Find("Head")->childCount(), 1);
}

TEST_F(LevelTest, NoSkinIsWornForTheDefaultLook) {
  game->Progress.SkinsData().SelectedItem = SkinOf(SkinType::None);
  Play();
  const PlayerUnit& soldier = *level->PlayerUnits.front();
  for (const char* bone : {"Head", "Chest", "Hand"}) EXPECT_EQ(soldier.transform().Find(bone)->childCount(), 0) << bone;
}

TEST_F(LevelTest, ASoldierLevelWithoutAPoolIsRefused) {
  EXPECT_THROW(pools->SpawnUnit(6, nullptr), std::out_of_range);
}

}  // namespace
}  // namespace tt
