#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace engine {
class GameObject;
}

namespace tt {

// Shows a Toggle as an on/off switch: a green track with the knob on the right and "ON" while on,
// a grey one with the knob on the left and "OFF" while off. It follows the toggle however its
// value was set; the knob slides over a tenth of a second of real time.
class SwitchLook final : public engine::Component {
 public:
  engine::PartRef<engine::Toggle> toggle;
  engine::PartRef<engine::Image> track;
  engine::PartRef<engine::RectTransform> knob;
  engine::PartRef<engine::Text> label;
  float knobTravel = 0;  // canvas units from the track's centre to either end stop

  // A switch that appears shows its value at once, without a slide.
  void OnEnable() override { Snap(); }
  void LateUpdate() override;
  void Snap();

 private:
  void ShowValue(bool on);

  bool _shownOn = false;
};

// A large switch (canvas units of the 1080 x 1920 reference) named `name`, placed at `position`
// from its parent's centre; the Toggle is on the track.
engine::Toggle& BuildUiSwitch(engine::GameObject& parent, const std::string& name, glm::vec2 position);

}  // namespace tt
