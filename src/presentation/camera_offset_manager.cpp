/*
 * Gathers the position and rotation changes of a frame in two lists, then sums and applies them in
 * one hook and empties both. Changes build on wherever the node stands, so they add up from frame
 * to frame until ResetPosition returns it to the placement that SetNewZero last recorded.
 */
#include "presentation/camera_offset_manager.h"

#include <glm/geometric.hpp>

#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/rotation.h"
#include "platform/math/scalar.h"

namespace tt {
namespace {

// A squared length: changes shorter than 1e-5 count as zero.
constexpr float kZeroSquared = 1e-10f;
// A shake asks for two changes a frame; a few more leave room without a reallocation.
constexpr std::size_t kExpectedChanges = 8;

bool IsZero(glm::vec3 v) { return glm::dot(v, v) < kZeroSquared; }

float Wrap360(float degrees) {
  const float wrapped = engine::Repeat(degrees, 360.0f);
  // A tiny negative angle such as -1e-6 can round to exactly 360 when wrapped, which would break
  // the range [0, 360).
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

glm::vec3 Wrap360(glm::vec3 euler) { return {Wrap360(euler.x), Wrap360(euler.y), Wrap360(euler.z)}; }

}  // namespace

// Awake too, so that a reset asked for before the first frame cannot send the camera to the origin.
void CameraOffsetManager::Awake() {
  _positionChangeVectors.reserve(kExpectedChanges);
  _rotationChangeVectors.reserve(kExpectedChanges);
  SetNewZero();
}

// Records the placement again, in case the node was moved between Awake and its first frame.
void CameraOffsetManager::Start() { SetNewZero(); }

void CameraOffsetManager::OnEnable() {
  hook_ = world().hooks().Add(engine::FramePhase::AfterUpdates, [this] { ApplyChanges(); });
}

// The hook's lambda holds `this`, so it must not outlive the component's active time.
void CameraOffsetManager::OnDisable() {
  world().hooks().Remove(hook_);
  _positionChangeVectors.clear();
  _rotationChangeVectors.clear();
}

void CameraOffsetManager::SetNewZero() {
  _startingPosition = transform().localPosition();
  _startingRotation = Wrap360(transform().localEulerAngles());
  _positionChangeVectors.clear();
  _rotationChangeVectors.clear();
}

void CameraOffsetManager::ChangePositionBy(glm::vec3 change) {
  if (!IsZero(change)) _positionChangeVectors.push_back(change);
}

void CameraOffsetManager::ChangeRotationBy(glm::vec3 eulerChange) {
  if (!IsZero(eulerChange)) _rotationChangeVectors.push_back(eulerChange);
}

// Measured from the present placement, without the changes already pending, so two calls in one
// frame add up: from x = 0, asking for 1 and then 2 ends at 3.
void CameraOffsetManager::ChangePosition(glm::vec3 position) { ChangePositionBy(position - transform().localPosition()); }

void CameraOffsetManager::ChangeRotation(glm::vec3 euler) {
  ChangeRotationBy(euler - Wrap360(transform().localEulerAngles()));
}

// Pending changes stay in their lists and are still applied on top of the resting placement.
void CameraOffsetManager::ResetPosition() {
  transform().SetLocalPosition(_startingPosition);
  transform().SetLocalRotation(engine::Euler(_startingRotation.x, _startingRotation.y, _startingRotation.z));
}

void CameraOffsetManager::ApplyChanges() {
  if (world().time().timeScale() != 0.0f) {
    engine::Transform& node = transform();
    glm::vec3 position = node.localPosition();
    for (const glm::vec3 change : _positionChangeVectors) position += change;
    node.SetLocalPosition(position);
    // Without a turn the rotation is left alone, which spares it a needless trip through Euler
    // angles and back.
    if (!_rotationChangeVectors.empty()) {
      glm::vec3 turn{0.0f};
      for (const glm::vec3 change : _rotationChangeVectors) turn += change;
      const glm::vec3 euler = Wrap360(node.localEulerAngles()) + turn;
      node.SetLocalRotation(engine::Euler(euler.x, euler.y, euler.z));
    }
  }
  _positionChangeVectors.clear();
  _rotationChangeVectors.clear();
}

}  // namespace tt
