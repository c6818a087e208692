/*
 * Looks up the main camera once at start and copies its rotation in each LateUpdate; if none was
 * found, the object keeps its own.
 */
#include "presentation/billboard_fx.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/render/camera.h"

namespace tt {

void BillboardFX::Start() {
  if (engine::Camera* camera = engine::Camera::main()) camera_ = camera->gameObject();
}

void BillboardFX::LateUpdate() {
  if (camera_) transform().SetRotation(camera_->transform().rotation());
}

}  // namespace tt
