#pragma once

#include <memory>
#include <vector>

#include <glm/vec3.hpp>

#include "flow/game_state.h"
#include "flow/singleton_behaviour.h"
#include "foundation/shop_item_so.h"
#include "foundation/unit_data.h"
#include "level/army_list.h"
#include "level/level_state.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/curves/curve_path.h"

namespace tt {

class EventsManager;
class LevelStageManager;
class PathPoint;
class PlayerUnit;

// Owns everything that changes during a level: its stages, the current stage, the army and its
// power, the drawn route, the level's coins and the level state.
class LevelManager : public SingletonBehaviour<LevelManager> {
 public:
  // Entry i leads from the enemy group of stage i to the starting point of stage i + 1.
  std::vector<std::shared_ptr<const engine::CurvePath>> BetweenStagesPaths;
  // Alternative sceneries; exactly one is active.
  std::vector<engine::Ref<engine::GameObject>> Enviros;
  // Markers kept at the centres of the army and of the current stage's enemies.
  engine::Ref<engine::GameObject> PlayerArmyPos;
  engine::Ref<engine::GameObject> EnemyArmyPos;
  // Parent of the loaded level's stages.
  engine::Ref<engine::GameObject> LevelContainer;

  LevelState State = LevelState::WaitingForPath;
  // The route in use, in walking order; kept across a stage change so late soldiers follow it.
  std::vector<engine::Ref<PathPoint>> Path;
  std::vector<engine::Ref<LevelStageManager>> Stages;
  // Every live soldier that counts for the level; bonus soldiers join when they are released.
  ArmyList PlayerUnits;
  const ShopItemSO* SelectedSkin = nullptr;
  int StageNumber = 0;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void LateUpdate() override;

  LevelStageManager& CurrentStage() const;
  // The stage being played, or none: while a torn-down level waits for the next one its stages
  // are gone, and a stage number past the level's stages is no stage (warned once per level).
  LevelStageManager* StageInPlay() const;
  float PlayerPowerLevel() const { return static_cast<float>(_powerLevel); }
  int CoinsThisLevel() const { return _coinsThisLevel; }

  // Shows the scenery of this level number (before any remote switch of levels).
  void NextEnviro(int currentLevel);
  // Level teardown during play: the army and the current stage's bonus soldiers go back to their pools.
  void DespawnAll();
  // The attempt being played is over (restart, revive, leaving, another level): its stage change,
  // its run into the yardstick and its delayed win end with it, never reaching the next attempt.
  void EndAttempt();
  void OnGameStateChange(GameState gameState, GameState previousGameState);
  void OnRemoteConfigLoaded();

  // Takes over a drawn route; a route from a starting point to an enemy group earns one bonus
  // soldier per step, waiting at the enemy group.
  void SetPath(const std::vector<engine::Ref<PathPoint>>& route);
  // The only ways the army and its power total change.
  void AddUnit(PlayerUnit& unit);
  void RemoveUnit(PlayerUnit& unit);
  void OnUnitHurt(int powerLevels);

  bool HasNextPathPoint(const PathPoint& from) const;
  void SendToNextPathPoint(PathPoint& from, PlayerUnit& unit, int stageIndex, glm::vec3 pathOffset);
  // Walks the army from the enemy group of one stage to the starting point of the next.
  engine::Routine SendToNextStageSequence(int fromStage, int toStage);
  // Runs the army of the last stage's enemy group into the yardstick, weakest first.
  engine::Routine SendToYardstickSequence(int fromStage);
  void CalculaterArmiesCenters(bool damp);

  // Every source of the level's coins goes through the remote cap.
  void AddCoins(int coins);
  // The current stage's enemy group is beaten: its coins, then the next stage, the yardstick
  // or (on the very first level) the win.
  void OnStageCompleted();
  engine::Routine StageWinSequence();
  void OnStageLost();
  // The run into the yardstick is over: the level's coins grow by its multiplier and the level is won.
  void OnYardstickEnd();

 private:
  // The marching loop of the audio manager, when the scene has one.
  static void MarchingSound(bool on);
  // The scenery's banners and burst for the stage just won, when the scene has them.
  void CelebrateStage() const;
  void SetUpLevel();
  void SpawnIntoStart(int level, int powerLevel);
  void SpawnIntoStart(int level);
  void TakeArmySnapshot();
  void SetEnviro(int index);

  int _coinsThisLevel = 0;
  int _powerLevel = 0;
  // The total the HUD shows. It is brought up to date once a frame, after every change of that
  // frame: an army made or beaten in one frame is one label update, not one per soldier.
  int _powerLevelShown = -1;
  // Cap of the level's coins, from the remote values; 0 until they arrive.
  int _maxCoinsOnLevel = 0;
  glm::vec3 _armiesPosDamp{0.0f};
  // The army as the current stage began, so a revive can rebuild it.
  std::vector<UnitData> _unitsOnStageStart;
  engine::Ref<EventsManager> _events;
  mutable bool _stageNumberWarned = false;
};

}  // namespace tt
