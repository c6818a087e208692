#include "presentation/camera_manager.h"

#include <algorithm>

#include "flow/game_manager.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/motion.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"

namespace tt {

void CameraManager::Awake() { _defaultPos = CameraHolder->transform().position(); }

void CameraManager::OnEnable() {
  Messenger<GameState, GameState>::AddListener(Message::PostGameStateChange, this, &CameraManager::OnGameStateChange);
}

void CameraManager::OnDisable() {
  Messenger<GameState, GameState>::RemoveListener(Message::PostGameStateChange, this, &CameraManager::OnGameStateChange);
}

void CameraManager::OnGameStateChange(GameState gameState, GameState) {
  const bool freshLevel = gameState == GameState::PreGameplay && !GameManager::instance()->IsRevive;
  if (!freshLevel && gameState != GameState::Menu) return;
  world().system<engine::Tweens>().KillAll(CameraHolder->Id());
  CameraHolder->transform().SetPosition(_defaultPos);
  FollowTarget.Reset();
}

void CameraManager::Update() {
  if (!FollowTarget || !FollowTarget->activeInHierarchy()) return;
  const glm::vec3 target = FollowTarget->transform().position();
  glm::vec3 goal = glm::vec3(target.x, 0.0f, target.z) + _defaultPos + FollowOffset;
  if (FollowStop) goal.z = std::min(goal.z, FollowStop->transform().position().z);
  engine::Transform& holder = CameraHolder->transform();
  const float dt = world().time().deltaTime();
  holder.SetPosition(engine::SmoothDamp(holder.position(), goal, _currentVel, Smooth, engine::kUnlimitedSpeed, dt));
}

void CameraManager::MoveForward(float moveBy) {
  engine::Transform& holder = CameraHolder->transform();
  engine::MoveTo(holder, holder.position() + glm::vec3(0.0f, 0.0f, moveBy), 2.0f);
}

}  // namespace tt
