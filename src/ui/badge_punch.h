#pragma once

#include <glm/vec3.hpp>

#include "platform/core/component.h"

namespace tt {

// A quick swell of an interface element and back, to make a changing number catch the eye. A
// punch asked for within kMinGapSeconds of the last one is dropped, so a number that changes
// every frame pulses instead of freezing swollen. Real time, so a paused or sped-up game punches
// alike; allocates nothing. The element's resting scale is read when a punch starts from rest and
// put back exactly at its end or when the element is hidden.
class BadgePunch : public engine::Component {
 public:
  static constexpr float kSeconds = 0.18f;
  static constexpr float kMinGapSeconds = 0.12f;
  static constexpr float kSwell = 0.28f;  // share of the resting size at the peak

  void Punch();
  bool isPunching() const { return _punching; }

  void Update() override;
  void OnDisable() override { Stop(); }

 private:
  void Stop();

  glm::vec3 _restScale{1};
  float _elapsed = 0;
  bool _punching = false;
};

}  // namespace tt
