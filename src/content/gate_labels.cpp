#include "content/gate_labels.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/looks/mesh_part.h"
#include "content/looks/stage_looks.h"
#include "level/gate_rules.h"
#include "platform/core/world.h"
#include "platform/ui/camera_projector.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/world_label.h"

namespace tt {
namespace {

// The row is laid out in its own units and scaled to the world: kRowWidth of them span a little
// less than the beam, so a row never reaches past its gate and the panels of neighbouring gates
// keep the gap their beams have.
constexpr float kRowWidth = 300;
constexpr float kWorldPerUnit = 0.96f * kGateBeamLength / kRowWidth;
constexpr float kPanelHeight = 140;  // about 1.1 world units
// Of its size in canvas units: in a small view (800 x 600) the row keeps its world size down to
// figures still legible, up close it grows no bigger than a little over that size.
constexpr float kLeastScale = 0.3f;
constexpr float kMostScale = 1.25f;
constexpr float kPanelGap = 14;
// A lone panel's figures, up to "-120", fill most of the row; panels sharing the row keep
// three characters inside their share. Five letters of the merge sign take a little less.
constexpr float kFontSize = 100;
constexpr float kFontPerWidth = 0.42f;
constexpr float kMergeFontPerWidth = 0.25f;
// On the beam's front face, or, near the enemy base, low under the beam over the pad's middle.
constexpr glm::vec3 kOnBeam = kGateBeamFront + glm::vec3(0, 0, -0.05f);
constexpr glm::vec3 kUnderBeam{0, 0.3f, 0.0f};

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

// Which panels GateGUI::Setup will show, so the row can be shared out among them.
std::array<bool, 4> ShownPanels(const Gate& gate) {
  std::array<bool, 4> shown{};
  for (const GateEffectKind& kind : kGateEffectKinds)
    if (HasFlag(gate.Type, kind.Flag) && kind.Panel > 0) shown[static_cast<std::size_t>(kind.Panel - 1)] = true;
  return shown;
}

}  // namespace

bool NearEnemyBase(glm::vec3 at, glm::vec3 enemyBase) { return enemyBase.z - at.z < kNearBase; }

void BuildGateLabels(engine::GameObject& canvas, engine::GameObject& tower, glm::vec3 enemyBase, const Gate& gate, GateGUI& gui) {
  const std::array<bool, 4> shown = ShownPanels(gate);
  int count = 0;
  for (const bool panel : shown) count += panel ? 1 : 0;
  const float panelWidth = count > 0 ? (kRowWidth - static_cast<float>(count - 1) * kPanelGap) / static_cast<float>(count) : kRowWidth;
  engine::RectTransform& row = AddElement(canvas, tower.name() + "Labels", {0, 0}, {kRowWidth, kPanelHeight});
  engine::WorldLabel& label = row.gameObject().AddComponent<engine::WorldLabel>();
  label.SetProjector(engine::MainCameraProjector());
  label.KeepWorldSize(engine::MainCameraSizer(), kWorldPerUnit, kLeastScale, kMostScale);
  label.SetKeepInWindow(true);
  label.SetHideOffWindow(true);
  label.Follow(tower, NearEnemyBase(tower.transform().localPosition(), enemyBase) ? kUnderBeam : kOnBeam);

  float x = -0.5f * kRowWidth + 0.5f * panelWidth;
  for (std::size_t i = 0; i < 4; ++i) {
    engine::RectTransform& panel = AddElement(row.gameObject(), "Panel" + std::to_string(i + 1), {shown[i] ? x : 0, 0},
                                              {panelWidth, kPanelHeight});
    if (shown[i]) x += panelWidth + kPanelGap;
    panel.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    engine::Image& fill = panel.gameObject().AddComponent<engine::Image>();
    fill.SetSprite(engine::UiSprite::RoundedPanel);
    fill.SetCornerRadius(26);
    fill.SetColor(kLooks[i].fill);
    fill.SetRaycastTarget(false);
    gui.Panels[i] = panel.gameObject();

    engine::RectTransform& textRect = AddElement(panel.gameObject(), "Text" + std::to_string(i + 1), {0, 0}, {0, 0});
    textRect.SetAnchors({0, 0}, {1, 1});
    engine::Text& text = textRect.gameObject().AddComponent<engine::Text>();
    text.SetFontSize(std::min(kFontSize, kFontPerWidth * panelWidth));
    text.SetAlignment(engine::TextAnchor::MiddleCenter);
    text.SetColor(kLooks[i].ink);
    text.SetRaycastTarget(false);
    // The labels show text only, so they get no icons.
    if (i < gui.Texts.size()) {
      gui.Texts[i] = text;
    } else {
      text.SetFontSize(kMergeFontPerWidth * panelWidth);
      text.SetText("MERGE");
    }
  }
}

}  // namespace tt
