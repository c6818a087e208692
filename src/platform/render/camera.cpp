/*
 * Keeps the list of enabled cameras and converts between world points and window pixels. OnEnable
 * and OnDisable maintain the list that main() searches. The matrices are rebuilt from the
 * transform, the fields and the Screen size on each call, and both directions of the conversion
 * use them, so ScreenPointToRay undoes what WorldToScreenPoint does.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/mat4x4.hpp>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/render/screen.h"

namespace engine {
namespace {

// Enabled cameras in the order they were enabled; a camera leaves in OnDisable, which also runs
// before it is destroyed. Main thread only, like the worlds.
std::vector<Camera*>& EnabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}

}  // namespace

Camera* Camera::main() {
  for (Camera* camera : EnabledCameras()) {
    if (camera->gameObject().CompareTag(kMainCameraTag)) return camera;
  }
  return nullptr;
}

void Camera::OnEnable() { EnabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(EnabledCameras(), this); }

float Camera::aspect() const {
  const glm::ivec2 size = world().system<Screen>().size();
  return static_cast<float>(size.x) / static_cast<float>(size.y);
}

glm::mat4 Camera::viewMatrix() const {
  const Transform& t = transform();
  const glm::vec3 eye = t.position();
  return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

glm::mat4 Camera::projectionMatrix() const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

std::optional<glm::vec3> Camera::WorldToScreenPoint(glm::vec3 world) const {
  const glm::vec4 view = viewMatrix() * glm::vec4(world, 1);
  // Left-handed view space has +Z ahead. clip.w equals view.z, so the division below would mirror
  // points behind the camera.
  if (view.z <= 0) return std::nullopt;
  const glm::vec4 clip = projectionMatrix() * view;
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  const glm::vec2 size = this->world().system<Screen>().size();
  // NDC y points up while pixels count down: on an 800 by 600 screen, ndc (0, 0.5) becomes pixel
  // (400, 150).
  return glm::vec3((ndc.x + 1) * 0.5f * size.x, (1 - ndc.y) * 0.5f * size.y, view.z);
}

std::optional<float> Camera::PixelsPerUnitAt(glm::vec3 world) const {
  const std::optional<glm::vec3> pixel = WorldToScreenPoint(world);
  if (!pixel) return std::nullopt;
  const float height = static_cast<float>(this->world().system<Screen>().size().y);
  // At depth z the view is 2 * tan(fov / 2) * z units high: 90 degrees, z = 10 and 600 pixels give
  // 20 units, so 30 pixels per unit.
  return height / (2 * std::tan(glm::radians(fieldOfView) / 2) * pixel->z);
}

Ray Camera::ScreenPointToRay(glm::vec2 pixels) const {
  const glm::vec2 size = world().system<Screen>().size();
  const glm::vec2 ndc(pixels.x / size.x * 2 - 1, 1 - pixels.y / size.y * 2);
  const glm::mat4 toWorld = glm::inverse(projectionMatrix() * viewMatrix());
  // This projection has its near plane at NDC z -1 and its far plane at 1.
  const glm::vec4 nearPoint = toWorld * glm::vec4(ndc, -1, 1);
  const glm::vec4 farPoint = toWorld * glm::vec4(ndc, 1, 1);
  const glm::vec3 origin = glm::vec3(nearPoint) / nearPoint.w;
  return {origin, glm::normalize(glm::vec3(farPoint) / farPoint.w - origin)};
}

}  // namespace engine
