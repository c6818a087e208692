#pragma once

#include "platform/core/component.h"

namespace tt {

// Shrinks an interface element, evenly and never beyond its authored size, so that its whole
// rectangle (sizeDelta, centred in its parent) stays inside its parent: a screen laid out for
// a tall phone still fits a short landscape window. Follows the parent's size every frame.
class ScaleToFit : public engine::Component {
 public:
  void LateUpdate() override;
};

}  // namespace tt
