/*
 * Supplies world labels with projection and size callbacks. Each call looks up the main camera
 * afresh, so the returned functions hold no camera pointer, and they give no value while there is
 * none.
 */
#include "platform/ui/camera_projector.h"

#include "platform/render/camera.h"

namespace engine {

WorldLabel::Projector MainCameraProjector() {
  return [](glm::vec3 point) -> std::optional<glm::vec2> {
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    const std::optional<glm::vec3> pixel = camera->WorldToScreenPoint(point);
    if (!pixel) return std::nullopt;
    return glm::vec2(*pixel);
  };
}

WorldLabel::Sizer MainCameraSizer() {
  return [](glm::vec3 point) -> std::optional<float> {
    const Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    return camera->PixelsPerUnitAt(point);
  };
}

}  // namespace engine
