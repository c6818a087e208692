#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/core/game_object.h"
#include "platform/ui/button.h"

namespace tt {

// A big rounded button as thumbs find it on a phone: a face in `fill` over a darker lip that
// reads as depth, and a centred label in `ink`. Sizes are canvas units (1080 x 1920 reference).
struct UiButtonLook {
  glm::vec2 size{760, 160};
  glm::vec4 fill{1};
  glm::vec4 ink{0, 0, 0, 1};
  float fontSize = 64;
};

// The button object is named `name` and placed at `position` from its parent's centre; the
// Button is on its face, whose tint darkens while pressed.
engine::Button& BuildUiButton(engine::GameObject& parent, const std::string& name, glm::vec2 position,
                              const std::string& label, const UiButtonLook& look);

// For a button offered only sometimes (an ad that may not be ready): the face turns grey while
// the button takes no taps, since a tint over `fill` would only darken it.
void GreyWhenUnavailable(engine::Button& button, glm::vec4 fill);

}  // namespace tt
