#include "units/pool_manager.h"

#include <stdexcept>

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
  for (std::size_t level = 0; level < UnitTemplates.size(); ++level) {
    PlayerUnitPool.push_back(std::make_unique<engine::ObjectPool>(world(), UnitTemplates[level], &holder.transform()));
    if (level < UnitPreload.size()) PlayerUnitPool.back()->Prewarm(UnitPreload[level]);
  }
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
}

PlayerUnit& PoolManager::SpawnUnit(int level, engine::Transform* parent) {
  if (level < 0 || static_cast<std::size_t>(level) >= PlayerUnitPool.size())
    throw std::out_of_range("No soldier pool for level " + std::to_string(level));
  return *PlayerUnitPool[static_cast<std::size_t>(level)]->Spawn(parent).GetComponent<PlayerUnit>();
}

void PoolManager::ReturnUnit(PlayerUnit& unit, float delaySeconds) {
  PlayerUnitPool.at(static_cast<std::size_t>(unit.Level))->Despawn(unit.gameObject(), delaySeconds);
}

void PoolManager::OnLevelEnd() {
  for (const std::unique_ptr<engine::ObjectPool>& pool : PlayerUnitPool) pool->DespawnAll();
}

engine::ObjectPool& PoolManager::SkinPool(const std::string& skinTemplate) {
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
  for (auto& [name, pool] : _skinPools) {
    if (pool->IsSpawned(instance)) {
      pool->Despawn(instance);
      return;
    }
  }
}

}  // namespace tt
