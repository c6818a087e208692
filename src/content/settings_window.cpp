#include "content/settings_window.h"

#include "content/looks/ui_button_looks.h"
#include "content/looks/ui_switch_looks.h"
#include "content/screen_parts.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/settings_panel.h"

namespace tt {
namespace {

constexpr glm::vec2 kWindowSize{900, 860};
constexpr float kRowWidth = 780;

// A row of the window: its name on the left, its switch on the right.
engine::Toggle& AddRow(engine::GameObject& window, const char* row, const char* title, const char* toggle, float y) {
  engine::World& world = window.world();
  engine::GameObject& line = world.CreateGameObject(row, &window.transform());
  Place(line, {0.5f, 0.5f}, {0, y}, {kRowWidth, 170});
  AddRoundedPanel(line, {1, 1, 1, 0.08f}, 50).SetRaycastTarget(false);
  engine::GameObject& name = world.CreateGameObject("Name", &line.transform());
  Place(name, {0, 0.5f}, {50, 0}, {420, 150});
  AddLabel(world, name.transform(), title, 68).SetAlignment(engine::TextAnchor::MiddleLeft);
  return BuildUiSwitch(line, toggle, {kRowWidth / 2 - 40 - 140, 0});
}

}  // namespace

SettingsPanel& BuildSettingsWindow(engine::Transform& parent) {
  engine::World& world = parent.gameObject().world();
  // Not a screen of the panel system: the menu's gear shows it through its own canvas group, so no
  // game state opens or closes it. It wires its controls when it wakes, after its parts are set.
  engine::GameObject& root = world.CreateGameObject("SettingsPanel", &parent);
  root.SetActive(false);
  root.AddComponent<engine::RectTransform>().SetLayout(engine::kStretchLayout);
  engine::CanvasGroup& group = root.AddComponent<engine::CanvasGroup>();
  group.SetAlpha(0);
  group.SetInteractable(false);
  group.SetBlocksRaycasts(false);
  // Dims the screen below and takes its taps while the window is open.
  engine::GameObject& backdrop = world.CreateGameObject("Backdrop", &root.transform());
  backdrop.AddComponent<engine::RectTransform>().SetLayout(engine::kStretchLayout);
  backdrop.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.55f});

  engine::GameObject& window = world.CreateGameObject("Window", &root.transform());
  Place(window, {0.5f, 0.5f}, {0, 0}, kWindowSize);
  AddRoundedPanel(window, {0.14f, 0.17f, 0.3f, 0.97f}, 64);

  engine::GameObject& title = world.CreateGameObject("Title", &window.transform());
  Place(title, {0.5f, 1}, {0, -40}, {kRowWidth, 140});
  AddLabel(world, title.transform(), "SETTINGS", 90);

  engine::Toggle& sound = AddRow(window, "SoundRow", "SOUND", "SoundToggle", 150);
  engine::Toggle& haptics = AddRow(window, "VibrationRow", "VIBRATION", "HapticsToggle", -50);
  engine::Button& exit = BuildUiButton(window, "ExitButton", {0, -kWindowSize.y / 2 + 130}, "CLOSE",
                                       {.size = {520, 150}, .fill = {1, 0.8f, 0.2f, 1}, .ink = {0.2f, 0.14f, 0.02f, 1}, .fontSize = 68});

  SettingsPanel& panel = root.AddComponent<SettingsPanel>();
  panel.CanvasGroup = group;
  panel.ExitButton = exit;
  panel.SoundToggle = sound;
  panel.HapticsToggle = haptics;
  root.SetActive(true);
  return panel;
}

}  // namespace tt
