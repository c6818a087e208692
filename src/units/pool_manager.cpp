/*
 * Owns the soldier pools, indexed by level, and the skin pools, keyed by template name. Awake
 * builds the level pools empty, and Update fills them in portions while the game is in the menu,
 * then sleeps. Skin pools appear on first request. Soldiers come back one by one through
 * ReturnUnit, or all together when the state changes to PreGameplay or Menu.
 */
#include "units/pool_manager.h"

#include <algorithm>
#include <stdexcept>

#include "flow/game_manager.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "units/player_unit.h"

namespace tt {

void PoolManager::Awake() {
  // Idle copies wait under an inactive holder, out of the frame lists and out of sight.
  engine::GameObject& holder = world().CreateGameObject("Pooled", &transform());
  holder.SetActive(false);
  _holder = holder;
  // Pools are added in template order, so a pool's index is its soldier level.
  for (const engine::Prefab& unitTemplate : UnitTemplates)
    PlayerUnitPool.push_back(std::make_unique<engine::ObjectPool>(world(), unitTemplate, &holder.transform()));
  SetUpdateIdle(Preloaded());
}

void PoolManager::Update() {
  // The menu's frames have time to spare; play's frames have none.
  const GameManager* game = GameManager::instance();
  // Sleeps outside the menu; the next change to Menu wakes it if copies are still missing.
  if (!game || game->GameState() != GameState::Menu) {
    SetUpdateIdle(true);
    return;
  }
  // Lower levels are served first. With 64 a frame and 50 and 30 missing, this frame makes 50 and
  // 14, the next the other 16.
  int budget = UnitPreloadPerFrame;
  for (std::size_t level = 0; level < PlayerUnitPool.size() && budget > 0; ++level) {
    const int count = std::min(PreloadMissing(level), budget);
    PlayerUnitPool[level]->Prewarm(count);
    budget -= count;
  }
  if (Preloaded()) SetUpdateIdle(true);
}

bool PoolManager::Preloaded() const {
  for (std::size_t level = 0; level < PlayerUnitPool.size(); ++level)
    if (PreloadMissing(level) > 0) return false;
  return true;
}

int PoolManager::PreloadMissing(std::size_t level) const {
  // Levels without a preload entry ask for no copies.
  if (level >= UnitPreload.size()) return 0;
  const engine::ObjectPool& pool = *PlayerUnitPool[level];
  // Copies lent out count too: a preload of 20 with 12 idle and 5 out lacks 3. A pool that has
  // grown past its preload lacks none.
  return std::max(0, UnitPreload[level] - pool.IdleCount() - pool.SpawnedCount());
}

void PoolManager::OnEnable() {
  Messenger<GameState, GameState>::AddListener(Message::PreGameStateChange, this, &PoolManager::OnGameStatePreChange);
}

void PoolManager::OnDisable() {
  Messenger<GameState, GameState>::RemoveListener(Message::PreGameStateChange, this, &PoolManager::OnGameStatePreChange);
}

void PoolManager::OnDestroy() {
  PlayerUnitPool.clear();
  _skinPools.clear();
}

void PoolManager::OnGameStatePreChange(GameState newGameState, GameState) {
  if (newGameState == GameState::PreGameplay || newGameState == GameState::Menu) OnLevelEnd();
  if (newGameState == GameState::Menu && !Preloaded()) SetUpdateIdle(false);
}

PlayerUnit& PoolManager::SpawnUnit(int level, engine::Transform* parent) {
  if (level < 0 || static_cast<std::size_t>(level) >= PlayerUnitPool.size())
    throw std::out_of_range("No soldier pool for level " + std::to_string(level));
  // The template must carry a PlayerUnit on its root, since the result is dereferenced unchecked.
  return *PlayerUnitPool[static_cast<std::size_t>(level)]->Spawn(parent).GetComponent<PlayerUnit>();
}

void PoolManager::ReturnUnit(PlayerUnit& unit, float delaySeconds) {
  // The soldier's own Level picks the pool, so it must equal the index it was spawned from. A
  // level without a pool throws, a negative one included, as the cast makes it huge.
  PlayerUnitPool.at(static_cast<std::size_t>(unit.Level))->Despawn(unit.gameObject(), delaySeconds);
}

void PoolManager::OnLevelEnd() {
  for (const std::unique_ptr<engine::ObjectPool>& pool : PlayerUnitPool) pool->DespawnAll();
}

engine::ObjectPool& PoolManager::SkinPool(const std::string& skinTemplate) {
  // Indexing adds an empty entry for a new name. If the template is unknown the entry stays empty,
  // and the next request looks it up and throws again.
  std::unique_ptr<engine::ObjectPool>& pool = _skinPools[skinTemplate];
  if (!pool) {
    const auto found = SkinTemplates.find(skinTemplate);
    if (found == SkinTemplates.end()) throw std::invalid_argument("No skin template named " + skinTemplate);
    pool = std::make_unique<engine::ObjectPool>(world(), found->second, _holder ? &_holder->transform() : nullptr);
  }
  return *pool;
}

engine::GameObject& PoolManager::GetCurrentSkinPooled(const std::string& skinTemplate, engine::Transform& boneParent) {
  return SkinPool(skinTemplate).Spawn(&boneParent);
}

void PoolManager::Despawn(engine::GameObject& instance) {
  // The caller gives no template name, so the pools are searched for the one that lent the object;
  // an object from none of them is left alone.
  for (auto& [name, pool] : _skinPools) {
    if (pool->IsSpawned(instance)) {
      pool->Despawn(instance);
      return;
    }
  }
}

}  // namespace tt
