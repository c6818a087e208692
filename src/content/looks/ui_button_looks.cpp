/*
 * Builds a button as a small tree of UI objects and recolours it for a disabled state. The root
 * holds the name and position; under it lie the lip, then the face, and the label stretches over
 * the face. Image and Button share the face, so moving or hiding the whole button means going to
 * the face's parent. GreyWhenUnavailable works on a finished button, because it replaces the
 * colours that building set.
 */
#include "content/looks/ui_button_looks.h"

#include <algorithm>

#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace tt {
namespace {

// How far the lip shows below the face, in canvas units.
constexpr float kLipDepth = 12;
constexpr glm::vec4 kUnavailableGrey{0.5f, 0.52f, 0.56f, 1};

engine::RectTransform& AddRect(engine::GameObject& parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
  engine::GameObject& object = parent.world().CreateGameObject(name, &parent.transform());
  engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

}  // namespace

engine::Button& BuildUiButton(engine::GameObject& parent, const std::string& name, glm::vec2 position,
                              const std::string& label, const UiButtonLook& look) {
  engine::GameObject& root = AddRect(parent, name, position, look.size).gameObject();
  // A pill: the corners take half the height.
  const float radius = std::min(look.size.x, look.size.y) * 0.5f;

  engine::Image& lip = AddRect(root, "Lip", {0, -kLipDepth}, look.size).gameObject().AddComponent<engine::Image>();
  lip.SetSprite(engine::UiSprite::RoundedPanel);
  lip.SetCornerRadius(radius);
  // Alpha is kept, so a translucent fill gets an equally translucent lip; a green of 0.74 becomes
  // 0.518.
  lip.SetColor({look.fill.r * 0.7f, look.fill.g * 0.7f, look.fill.b * 0.7f, look.fill.a});
  lip.SetRaycastTarget(false);

  engine::GameObject& face = AddRect(root, "Face", {0, 0}, look.size).gameObject();
  engine::Image& faceImage = face.AddComponent<engine::Image>();
  faceImage.SetSprite(engine::UiSprite::RoundedPanel);
  faceImage.SetCornerRadius(radius);
  faceImage.SetColor(look.fill);
  engine::Button& button = face.AddComponent<engine::Button>();
  engine::ColorBlock colors;
  colors.pressed = {0.75f, 0.75f, 0.75f, 1};
  colors.highlighted = {1, 1, 1, 1};  // phones have no hover
  button.SetColors(colors);

  // With the anchors in the face's corners, a size delta of zero means exactly the face's size.
  engine::RectTransform& labelRect = AddRect(face, "Label", {0, 0}, {0, 0});
  labelRect.SetAnchors({0, 0}, {1, 1});
  engine::Text& text = labelRect.gameObject().AddComponent<engine::Text>();
  text.SetText(label);
  text.SetFontSize(look.fontSize);
  text.SetAlignment(engine::TextAnchor::MiddleCenter);
  text.SetColor(look.ink);
  text.SetRaycastTarget(false);
  return button;
}

void GreyWhenUnavailable(engine::Button& button, glm::vec4 fill) {
  // The tint multiplies the image's colour, so the image goes white and the tints carry the fill;
  // otherwise the fill would be applied twice. The Image must be on the button's own object.
  button.GetComponent<engine::Image>()->SetColor(glm::vec4(1));
  engine::ColorBlock colors = button.colors();
  colors.normal = colors.highlighted = fill;
  colors.pressed = fill * glm::vec4(0.75f, 0.75f, 0.75f, 1);
  colors.disabled = kUnavailableGrey;
  button.SetColors(colors);
}

}  // namespace tt
