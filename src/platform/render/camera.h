#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>

#include "platform/core/component.h"
#include "platform/math/ray.h"

namespace engine {

// A perspective view from its object along the object's forward (+Z), with +Y up, mapped to the
// world's Screen. Pixels count from the top left of the window, as the interface's do; the
// render scale changes how finely the scene is drawn, never these numbers.
class Camera final : public Component {
 public:
  static constexpr const char* kMainCameraTag = "MainCamera";

  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1};  // what the scene is cleared to

  // The first enabled camera, in the order they were enabled, whose object is tagged
  // "MainCamera"; null when there is none.
  static Camera* main();

  float aspect() const;
  glm::mat4 viewMatrix() const;
  glm::mat4 projectionMatrix() const;

  // x and y in pixels, z the distance in front of the camera in world units; nothing for a point
  // level with or behind the camera. Points outside the view still map, beyond the window's edges.
  std::optional<glm::vec3> WorldToScreenPoint(glm::vec3 world) const;
  // Pixels that one world unit spans at a point, on a line facing the camera; nothing where
  // WorldToScreenPoint has no pixel.
  std::optional<float> PixelsPerUnitAt(glm::vec3 world) const;
  // From the near plane through the pixel.
  Ray ScreenPointToRay(glm::vec2 pixels) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
