#include "content/gate_labels.h"

#include <array>
#include <string>

#include "content/looks/mesh_part.h"
#include "level/gate_rules.h"
#include "platform/core/world.h"
#include "platform/ui/camera_projector.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/world_label.h"

namespace tt {
namespace {

// Canvas units (1080 x 1920 reference): at 540 x 960 the figures are about 30 pixels tall.
constexpr glm::vec2 kPanelSize{190, 104};
constexpr float kPanelGap = 18;
constexpr float kFontSize = 68;
// Above the tower's beam, in world units from the tower's origin.
constexpr glm::vec3 kOverTower{0, 2.35f, 0.55f};

struct PanelLook {
  glm::vec4 fill;
  glm::vec4 ink;
};

constexpr std::array<PanelLook, 4> kLooks{{
    {Rgb(215, 45, 50), Rgb(255, 255, 255)},   // removal or division
    {Rgb(250, 196, 40), Rgb(90, 55, 0)},      // coins
    {Rgb(40, 170, 70), Rgb(255, 255, 255)},   // addition or multiplication
    {Rgb(130, 80, 215), Rgb(255, 255, 255)},  // merge
}};

engine::RectTransform& AddElement(engine::GameObject& parent, const std::string& name, glm::vec2 position, glm::vec2 size) {
  engine::GameObject& object = parent.world().CreateGameObject(name, &parent.transform());
  engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

// Which panels GateGUI::Setup will show, so the row can be centred on them.
std::array<bool, 4> ShownPanels(const Gate& gate) {
  std::array<bool, 4> shown{};
  for (const GateEffectKind& kind : kGateEffectKinds)
    if (HasFlag(gate.Type, kind.Flag) && kind.Panel > 0) shown[static_cast<std::size_t>(kind.Panel - 1)] = true;
  return shown;
}

}  // namespace

void BuildGateLabels(engine::GameObject& canvas, engine::GameObject& tower, const Gate& gate, GateGUI& gui) {
  const std::array<bool, 4> shown = ShownPanels(gate);
  int count = 0;
  for (const bool panel : shown) count += panel ? 1 : 0;
  engine::RectTransform& row = AddElement(canvas, tower.name() + "Labels", {0, 0}, {0, kPanelSize.y});
  row.SetPivot({0.5f, 0});  // the row stands on the point over the tower
  engine::WorldLabel& label = row.gameObject().AddComponent<engine::WorldLabel>();
  label.SetProjector(engine::MainCameraProjector());
  label.Follow(tower, kOverTower);

  float x = -0.5f * (static_cast<float>(count) * kPanelSize.x + static_cast<float>(count - 1) * kPanelGap) + 0.5f * kPanelSize.x;
  for (std::size_t i = 0; i < 4; ++i) {
    engine::RectTransform& panel = AddElement(row.gameObject(), "Panel" + std::to_string(i + 1), {shown[i] ? x : 0, 0}, kPanelSize);
    if (shown[i]) x += kPanelSize.x + kPanelGap;
    panel.SetPivot({0.5f, 0});
    panel.SetAnchors({0.5f, 0}, {0.5f, 0});
    engine::Image& fill = panel.gameObject().AddComponent<engine::Image>();
    fill.SetSprite(engine::UiSprite::RoundedPanel);
    fill.SetCornerRadius(26);
    fill.SetColor(kLooks[i].fill);
    gui.Panels[i] = panel.gameObject();

    engine::RectTransform& textRect = AddElement(panel.gameObject(), "Text" + std::to_string(i + 1), {0, 0}, {0, 0});
    textRect.SetAnchors({0, 0}, {1, 1});
    engine::Text& text = textRect.gameObject().AddComponent<engine::Text>();
    text.SetFontSize(kFontSize);
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(kLooks[i].ink);
    // The labels show text only, so they get no icons.
    if (i < gui.Texts.size()) {
      gui.Texts[i] = text;
    } else {
      text.SetFontSize(0.6f * kFontSize);
      text.SetText("MERGE");
    }
  }
}

}  // namespace tt
