#include "presentation/camera_manager.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "flow/game_manager.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "level/level_manager.h"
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
  if (FramesTheRow()) goal -= Camera->transform().forward() * RowPullBack(goal, target);
  engine::Transform& holder = CameraHolder->transform();
  const float dt = world().time().deltaTime();
  holder.SetPosition(engine::SmoothDamp(holder.position(), goal, _currentVel, Smooth, engine::kUnlimitedSpeed, dt));
}

bool CameraManager::FramesTheRow() const {
  const LevelManager* level = LevelManager::instance();
  return FrameNearEnd && FrameFarEnd && level && level->State == LevelState::Yardstick;
}

float CameraManager::RowPullBack(glm::vec3 eye, glm::vec3 soldier) const {
  // The eye rests on the holder. Pulled back by b, it shows a point of depth z and height v
  // from the view's centre line at v / (z + b), in units where the view's edges stand at
  // +-halfHeight; only the depth changes, so the view's centre stays on the same spot.
  const engine::Transform& view = Camera->transform();
  const glm::vec3 forward = view.forward();
  const glm::vec3 up = view.up();
  struct Seen {
    float depth, height;
  };
  const auto seen = [&](glm::vec3 point) { return Seen{glm::dot(point - eye, forward), glm::dot(point - eye, up)}; };
  const float halfHeight = std::tan(glm::radians(Camera->fieldOfView / 2));

  // The far end under the top line: v / (z + b) <= top.
  const Seen farEnd = seen(FrameFarEnd->transform().position());
  float pullBack = farEnd.height / (halfHeight * (1 - 2 * FrameTop)) - farEnd.depth;

  // The road at most `road` high: vn / (zn + b) - vs / (zs + b) <= road, that is
  // q(b) = road (zn + b)(zs + b) - vn (zs + b) + vs (zn + b) >= 0. The road only shrinks as the
  // eye pulls back, so q holds from its larger root on.
  const Seen nearEnd = seen(FrameNearEnd->transform().position());
  const Seen runner = seen(soldier);
  const float road = 2 * halfHeight * MostRoad;
  const float b = road * (nearEnd.depth + runner.depth) - nearEnd.height + runner.height;
  const float c = road * nearEnd.depth * runner.depth - nearEnd.height * runner.depth + runner.height * nearEnd.depth;
  // q(0) = c: below zero, the follow's own place shows too much road.
  if (c < 0) pullBack = std::max(pullBack, (-b + std::sqrt(b * b - 4 * road * c)) / (2 * road));
  return std::max(pullBack, 0.0f);
}

void CameraManager::MoveForward(float moveBy) {
  engine::Transform& holder = CameraHolder->transform();
  engine::MoveTo(holder, holder.position() + glm::vec3(0.0f, 0.0f, moveBy), 2.0f);
}

}  // namespace tt
