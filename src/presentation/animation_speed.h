#pragma once

#include "platform/animation/animator.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace tt {

// Sets the playback speed of a clip player (an Animator with its default clip) at creation.
class AnimationSpeed : public engine::Component {
 public:
  engine::PartRef<engine::Animator> Animation;
  float Speed = 1;  // times the clip's own pace

  void Awake() override;
};

}  // namespace tt
