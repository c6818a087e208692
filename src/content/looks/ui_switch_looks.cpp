/*
 * Builds an on/off switch and keeps its picture in step with its Toggle. SwitchLook reads the
 * toggle in LateUpdate instead of being told of changes: colour and word flip at once, while the
 * knob moves a step per frame towards its end. Snap sets all three without a slide, when the
 * component is enabled and again once the builder has filled in the parts.
 */
#include "content/looks/ui_switch_looks.h"

#include "content/screen_parts.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/math/motion.h"

namespace tt {
namespace {

constexpr glm::vec2 kTrackSize{280, 130};
constexpr float kKnobSize = 106;
// (280 - 130) / 2 = 75 units: at either stop the knob's centre is that of the track's rounded end,
// leaving (130 - 106) / 2 = 12 units of track around it.
constexpr float kKnobTravel = (kTrackSize.x - kTrackSize.y) / 2;
constexpr float kSlideSeconds = 0.1f;  // real time, end to end
constexpr glm::vec4 kOnGreen{0.22f, 0.74f, 0.3f, 1};
constexpr glm::vec4 kOffGrey{0.42f, 0.45f, 0.52f, 1};

engine::RectTransform& AddCentred(engine::GameObject& parent, const char* name, glm::vec2 size) {
  return Place(parent.world().CreateGameObject(name, &parent.transform()), {0.5f, 0.5f}, {0, 0}, size);
}

}  // namespace

void SwitchLook::Snap() {
  // OnEnable gets here before the builder has set the parts, when there is nothing to show yet.
  if (!toggle) return;
  ShowValue(toggle->isOn());
  if (knob) knob->SetAnchoredPosition({toggle->isOn() ? knobTravel : -knobTravel, 0});
}

void SwitchLook::LateUpdate() {
  if (!toggle || !knob) return;
  const bool on = toggle->isOn();
  if (on != _shownOn) ShowValue(on);
  const float target = on ? knobTravel : -knobTravel;
  const glm::vec2 at = knob->anchoredPosition();
  if (at.x == target) return;
  // The full way is 2 * 75 = 150 units, so the speed is 1500 units a second: 25 units in a 60th of
  // a second, six such frames end to end. Unscaled time keeps the knob moving while game time is
  // slowed or stopped.
  const float step = 2 * knobTravel / kSlideSeconds * world().time().unscaledDeltaTime();
  knob->SetAnchoredPosition({engine::MoveTowards(at.x, target, step), 0});
}

void SwitchLook::ShowValue(bool on) {
  _shownOn = on;
  if (track) track->SetColor(on ? kOnGreen : kOffGrey);
  if (label) {
    label->SetText(on ? "ON" : "OFF");
    // The word sits on the side the knob has left.
    if (engine::RectTransform* rect = label->GetComponent<engine::RectTransform>())
      rect->SetAnchoredPosition({on ? -kKnobTravel / 2 - 6 : kKnobTravel / 2 + 6, 0});
  }
}

engine::Toggle& BuildUiSwitch(engine::GameObject& parent, const std::string& name, glm::vec2 position) {
  engine::World& world = parent.world();
  engine::GameObject& root = world.CreateGameObject(name, &parent.transform());
  Place(root, {0.5f, 0.5f}, position, kTrackSize);
  engine::Image& track = AddRoundedPanel(root, kOnGreen, kTrackSize.y / 2);
  engine::Toggle& toggle = root.AddComponent<engine::Toggle>();
  engine::ColorBlock colors;
  colors.pressed = {0.75f, 0.75f, 0.75f, 1};
  colors.highlighted = {1, 1, 1, 1};  // phones have no hover
  toggle.SetColors(colors);

  engine::RectTransform& word = AddCentred(root, "State", {kTrackSize.x - kKnobSize - 20, kTrackSize.y});
  engine::Text& text = word.gameObject().AddComponent<engine::Text>();
  text.SetFontSize(46);
  text.SetAlignment(engine::TextAnchor::MiddleCenter);
  text.SetRaycastTarget(false);

  engine::RectTransform& knob = AddCentred(root, "Knob", glm::vec2(kKnobSize));
  AddShape(knob.gameObject(), engine::UiSprite::Circle, glm::vec4(1));

  SwitchLook& look = root.AddComponent<SwitchLook>();
  look.toggle = toggle;
  look.track = track;
  look.knob = knob;
  look.label = text;
  look.knobTravel = kKnobTravel;
  look.Snap();  // the parts were set after the component woke
  return toggle;
}

}  // namespace tt
