/*
 * Builds the two parts of a hint: a pointing hand made of meshes in the world, and a line of text
 * on the interface. The hand's parts hang under one tilted object, so they lean together about the
 * fingertip. The text fills a band that is fixed to the bottom of its own canvas.
 */
#include "content/looks/hint_looks.h"

#include "content/looks/mesh_part.h"
#include "platform/core/world.h"
#include "platform/math/rotation.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace tt {

void BuildHintHand(engine::GameObject& root) {
  using engine::Mesh;
  const glm::vec4 skin = Rgb(255, 246, 235);
  const glm::vec4 cuff = Rgb(40, 100, 235);
  // Leaning back towards the camera, which looks down from behind, so the finger shows.
  engine::GameObject& hand = root.world().CreateGameObject("Hand", &root.transform());
  hand.transform().SetLocalRotation(engine::Euler(40, 0, 0));
  // The ball is 0.22 across and centred 0.11 up, so it just touches the origin, which is the point
  // being shown.
  AddPart(hand, "Tip", Mesh::Sphere, {{0, 0.11f, 0}, glm::vec3(0.22f), {}}, skin);
  // Spans 0.1 to 0.9, starting inside the tip's ball so that no gap shows.
  AddPart(hand, "Finger", Mesh::Box, {{0, 0.5f, 0}, {0.22f, 0.8f, 0.2f}, {}}, skin);
  AddPart(hand, "Fist", Mesh::Box, {{0.16f, 1.1f, 0.04f}, {0.62f, 0.5f, 0.36f}, {}}, skin);
  AddPart(hand, "Knuckles", Mesh::Box, {{0.27f, 0.86f, 0.06f}, {0.4f, 0.14f, 0.3f}, {}}, Rgb(240, 222, 205));
  AddPart(hand, "Thumb", Mesh::Box, {{-0.2f, 1.02f, -0.06f}, {0.18f, 0.4f, 0.2f}, engine::Euler(0, 0, -30)}, skin);
  AddPart(hand, "Cuff", Mesh::Box, {{0.16f, 1.45f, 0.04f}, {0.7f, 0.2f, 0.44f}, {}}, cuff);
}

void BuildHintText(engine::GameObject& root, std::string text) {
  engine::World& world = root.world();
  root.AddComponent<engine::Canvas>().SetSortingOrder(1);
  engine::GameObject& band = world.CreateGameObject("Band", &root.transform());
  engine::RectTransform& bandRect = band.AddComponent<engine::RectTransform>();
  // Anchors and pivot are all at the bottom centre, so the band's lower edge is 150 units above
  // the canvas's edge and its top is at 300.
  bandRect.SetAnchors({0.5f, 0}, {0.5f, 0});
  bandRect.SetPivot({0.5f, 0});
  bandRect.SetAnchoredPosition({0, 150});
  bandRect.SetSizeDelta({900, 150});
  engine::Image& fill = band.AddComponent<engine::Image>();
  fill.SetSprite(engine::UiSprite::RoundedPanel);
  fill.SetColor({0.08f, 0.1f, 0.2f, 0.72f});

  engine::GameObject& line = world.CreateGameObject("Text", &band.transform());
  engine::RectTransform& lineRect = line.AddComponent<engine::RectTransform>();
  // Stretched anchors with no extra size make the text area follow the band if that is resized.
  lineRect.SetAnchors({0, 0}, {1, 1});
  lineRect.SetSizeDelta({0, 0});
  engine::Text& label = line.AddComponent<engine::Text>();
  label.SetFontSize(64);
  label.SetAlignment(engine::TextAnchor::MiddleCenter);
  label.SetText(std::move(text));
}

}  // namespace tt
