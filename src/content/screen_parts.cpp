/*
 * Small building blocks from which the screens are put together: one positions an object, and the
 * others add a child, a label or a filled image, mostly on top of that. They add components to the
 * object they are given or to a child they create, and most return the new part so that the caller
 * can adjust it.
 */
#include "content/screen_parts.h"

#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/currency_panel.h"

namespace tt {

// Adds the RectTransform itself, so it is meant for an object that does not have one yet.
engine::RectTransform& Place(engine::GameObject& object, glm::vec2 anchor, glm::vec2 offset, glm::vec2 size) {
  engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
  rect.SetAnchors(anchor, anchor);
  // With the pivot on the anchor, an offset is the gap to that edge or corner: anchor {1, 1} with
  // offset {-40, -40} leaves 40 units to the right and 40 above.
  rect.SetPivot(anchor);
  rect.SetAnchoredPosition(offset);
  rect.SetSizeDelta(size);
  return rect;
}

engine::GameObject& AddPart(engine::Transform& parent, const char* name, glm::vec2 position, glm::vec2 size) {
  engine::GameObject& part = parent.gameObject().world().CreateGameObject(name, &parent);
  Place(part, {0.5f, 0.5f}, position, size);
  return part;
}

engine::Text& AddLabel(engine::World& world, engine::Transform& parent, std::string text, float fontSize) {
  engine::GameObject& line = world.CreateGameObject("Text", &parent);
  line.AddComponent<engine::RectTransform>().SetLayout(engine::kStretchLayout);
  engine::Text& label = line.AddComponent<engine::Text>();
  label.SetFontSize(fontSize);
  label.SetAlignment(engine::TextAnchor::MiddleCenter);
  label.SetText(std::move(text));
  // The control under the label takes the pointer.
  label.SetRaycastTarget(false);
  return label;
}

// Does not touch the raycast target, unlike AddShape: a panel that is only decoration needs
// SetRaycastTarget(false) from its caller.
engine::Image& AddRoundedPanel(engine::GameObject& object, glm::vec4 color, float cornerRadius) {
  engine::Image& fill = object.AddComponent<engine::Image>();
  fill.SetSprite(engine::UiSprite::RoundedPanel);
  fill.SetCornerRadius(cornerRadius);
  fill.SetColor(color);
  return fill;
}

void BuildCoinCounter(engine::World& world, engine::Transform& parent) {
  engine::GameObject& counter = world.CreateGameObject("CurrencyPanel", &parent);
  Place(counter, {1, 1}, {-40, -40}, {420, 120});
  AddRoundedPanel(counter, kScreenDark, 60).SetRaycastTarget(false);
  engine::Text& text = AddLabel(world, counter.transform(), "", 64);
  text.SetRichText(true);
  // The label starts empty; the component is given it here to fill in.
  counter.AddComponent<CurrencyPanel>().CurrencyText = text;
}

engine::Image& AddShape(engine::GameObject& object, engine::UiSprite sprite, glm::vec4 color) {
  engine::Image& shape = object.AddComponent<engine::Image>();
  shape.SetSprite(sprite);
  shape.SetColor(color);
  shape.SetRaycastTarget(false);
  return shape;
}

}  // namespace tt
