// How a stage ends for the level manager: won, lost, or the yardstick run over; and the level's coins.
#include <algorithm>
#include <cmath>

#include "flow/game_manager.h"
#include "foundation/component_extensions.h"
#include "foundation/gameplay_configuration.h"
#include "foundation/math_helper.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "level/coin_pops.h"
#include "level/level_manager.h"
#include "level/level_stage_manager.h"
#include "level/stage_layout.h"
#include "presentation/camera_manager.h"
#include "presentation/enviro_controller.h"
#include "ui/gameplay_menu_panel.h"
#include "presentation/haptics_manager.h"
#include "units/enemy_group_point.h"
#include "units/player_unit.h"
#include "units/unit_movement.h"
#include "units/yardstick_controller.h"

namespace tt {

// The level's coins stay within [0, cap] whatever the amount; the sum saturates instead of wrapping.
void LevelManager::AddCoins(int coins) {
  _coinsThisLevel = std::max(0, std::min(_maxCoinsOnLevel, MathHelper::SaturatingAdd(_coinsThisLevel, coins)));
}

void LevelManager::OnStageCompleted() {
  MarchingSound(false);
  const int stageCoins = GameplayConfiguration::instance().CoinsPerStageWin.at(static_cast<std::size_t>(StageNumber));
  AddCoins(stageCoins);
  PopCoinsForPayment(CurrentStage().EndPoint->transform().position(), stageCoins);
  Messenger<int>::Broadcast(Message::OnStageCompleted, StageNumber);
  if (StageNumber + 1 < static_cast<int>(Stages.size())) {
    State = LevelState::StageChange;
    StartRoutine(StageWinSequence());
    return;
  }
  CelebrateStage();
  // The very first level has no yardstick: its last stage wins it.
  if (GameManager::instance()->Progress.Level <= 0) {
    State = LevelState::StageChange;
    ComponentExtensions::Invoke(*this, [] { GameManager::instance()->OnLevelWin(); }, 0.5f);
    return;
  }
  if (HapticsManager* haptics = HapticsManager::instance()) haptics->PlayWinVibrations();
  State = LevelState::Yardstick;
  StartRoutine(SendToYardstickSequence(StageNumber));
  Messenger<>::Broadcast(Message::OnYardstickStart);
}

void LevelManager::CelebrateStage() const {
  if (EnviroController* enviro = EnviroController::instance()) enviro->OnStageWin(StageNumber);
}

engine::Routine LevelManager::StageWinSequence() {
  CelebrateStage();
  co_await engine::Seconds(1.0f);
  CurrentStage().EndPoint->CurentStage = false;
  ++StageNumber;
  CurrentStage().EndPoint->CurentStage = true;
  StartRoutine(SendToNextStageSequence(StageNumber - 1, StageNumber));
  co_await engine::Seconds(0.7f);
  if (CameraManager* camera = CameraManager::instance()) camera->MoveForward(kStageStride);
  TakeArmySnapshot();
}

void LevelManager::OnStageLost() { GameManager::instance()->OnLevelLose(); }

void LevelManager::OnYardstickEnd() {
  for (const engine::Ref<PlayerUnit>& unit : PlayerUnits)
    if (unit && unit->unitMovement) unit->unitMovement->StartIdleAnim();
  const float m = YardstickController::instance()->GetYardstickMultiplier();
  // In single precision, halves to the even number: 2.5 coins make 2, 3.5 make 4.
  AddCoins(MathHelper::SaturatingRound(m * static_cast<float>(_coinsThisLevel)));
  // One coin per tenth of the multiplier, around the soldier the camera follows.
  if (const CameraManager* camera = CameraManager::instance(); camera && camera->FollowTarget && m > 0)
    PopCoinsAround(camera->FollowTarget->transform().position(), static_cast<int>(std::ceil(10 * m)), 2);
  State = LevelState::StageChange;
  if (GameplayMenuPanel* hud = GameplayMenuPanel::instance()) hud->ShowPlayerPowerLevel(false);
  ComponentExtensions::Invoke(*this, [] { GameManager::instance()->OnLevelWin(); }, 1.5f);
}

}  // namespace tt
