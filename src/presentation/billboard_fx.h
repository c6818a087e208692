#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace tt {

// Turns its object (a flat effect or label in the world) to the main camera's rotation every
// frame, so that it faces the screen squarely whatever its parents do.
class BillboardFX : public engine::Component {
 public:
  void Start() override;
  void LateUpdate() override;

 private:
  engine::Ref<engine::GameObject> camera_;  // the main camera's node, found when first started
};

}  // namespace tt
