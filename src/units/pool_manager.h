#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "flow/game_state.h"
#include "flow/singleton_behaviour.h"
#include "level/gate_rules.h"
#include "platform/core/object_pool.h"
#include "platform/core/prefab.h"

namespace tt {

class PlayerUnit;

// Lends out soldiers, one pool per soldier level, and skin objects, one pool per skin template,
// so that nothing is built or destroyed while the army grows and shrinks.
class PoolManager : public SingletonBehaviour<PoolManager> {
 public:
  // Set by the scene before the manager wakes: entry i is the soldier template of level i, and
  // how many copies of it to make ahead of play. The copies are made while the menu waits, at
  // most UnitPreloadPerFrame a frame over all levels, so that no frame pays for all of them; a
  // level started before they are all made makes the soldiers it lacks as it takes them.
  std::vector<engine::Prefab> UnitTemplates;
  std::vector<int> UnitPreload;
  int UnitPreloadPerFrame = 64;
  // The look of every skin by its shop template name.
  std::unordered_map<std::string, engine::Prefab> SkinTemplates;

  std::vector<std::unique_ptr<engine::ObjectPool>> PlayerUnitPool;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

  void OnGameStatePreChange(GameState newGameState, GameState previousGameState);
  PlayerUnit& SpawnUnit(int level, engine::Transform* parent);
  // The configured soldier levels that have a pool here: the ones gates and bushes may make.
  SoldierLevels Levels() const { return SoldierLevels::Configured().UpTo(PlayerUnitPool.size()); }
  // Every pool holds at least its preload.
  bool Preloaded() const;
  // Into the pool of the soldier's level, now or after `delaySeconds` of game time.
  void ReturnUnit(PlayerUnit& unit, float delaySeconds);
  // Takes back every soldier lent out, those due back later included.
  void OnLevelEnd();
  engine::GameObject& GetCurrentSkinPooled(const std::string& skinTemplate, engine::Transform& boneParent);
  void Despawn(engine::GameObject& instance);

 private:
  engine::ObjectPool& SkinPool(const std::string& skinTemplate);
  // Copies pool `level` still lacks of its preload.
  int PreloadMissing(std::size_t level) const;

  engine::Ref<engine::GameObject> _holder;
  std::unordered_map<std::string, std::unique_ptr<engine::ObjectPool>> _skinPools;
};

}  // namespace tt
