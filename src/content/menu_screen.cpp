#include "content/menu_screen.h"

#include "content/looks/ui_button_looks.h"
#include "content/panel_root.h"
#include "content/screen_parts.h"
#include "content/settings_window.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/rotation.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/gui_menu_panel.h"

namespace tt {
namespace {

constexpr float kGearButtonSize = 150;
constexpr glm::vec4 kGearFace{0.95f, 0.96f, 1, 1};
constexpr glm::vec4 kGearInk{0.2f, 0.24f, 0.36f, 1};

engine::Image& AddGearPart(engine::GameObject& face, const char* name, glm::vec2 size, engine::UiSprite sprite,
                           glm::vec4 color) {
  engine::GameObject& part = face.world().CreateGameObject(name, &face.transform());
  Place(part, {0.5f, 0.5f}, {0, 0}, size);
  return AddShape(part, sprite, color);
}

// A round button with a gear drawn on its face: eight teeth (four bars through the centre) round
// a disc with a hole.
engine::Button& BuildSettingsButton(engine::GameObject& parent) {
  engine::Button& button = BuildUiButton(parent, "SettingsButton", {0, 0}, "",
                                         {.size = glm::vec2(kGearButtonSize), .fill = kGearFace});
  // Under the coin counter, in the same corner: clear of the level number and of the coins.
  engine::RectTransform& root = *button.transform().parent()->gameObject().GetComponent<engine::RectTransform>();
  root.SetAnchors({1, 1}, {1, 1});
  root.SetPivot({1, 1});
  root.SetAnchoredPosition({-40, -190});
  engine::GameObject& face = button.gameObject();
  constexpr float kGear = kGearButtonSize * 0.7f;
  for (int tooth = 0; tooth < 4; ++tooth) {
    engine::Image& bar = AddGearPart(face, "Tooth", {kGear, kGear * 0.2f}, engine::UiSprite::None, kGearInk);
    bar.transform().SetLocalRotation(engine::Euler(0, 0, 45.0f * static_cast<float>(tooth)));
  }
  AddGearPart(face, "Wheel", glm::vec2(kGear * 0.78f), engine::UiSprite::Circle, kGearInk);
  AddGearPart(face, "Hole", glm::vec2(kGear * 0.34f), engine::UiSprite::Circle, kGearFace);
  return button;
}

// Under the level number, in the same corner as the gear's opposite; its mark sits on its corner.
engine::Button& BuildShopButton(engine::GameObject& parent, engine::GameObject*& notification) {
  engine::Button& button = BuildUiButton(parent, "ShopButton", {0, 0}, "SHOP",
                                         {.size = {240, 150}, .fill = {1, 0.8f, 0.2f, 1}, .ink = {0.2f, 0.14f, 0.02f, 1}, .fontSize = 60});
  engine::RectTransform& root = *button.transform().parent()->gameObject().GetComponent<engine::RectTransform>();
  root.SetAnchors({0, 1}, {0, 1});
  root.SetPivot({0, 1});
  root.SetAnchoredPosition({40, -190});
  engine::GameObject& mark = parent.world().CreateGameObject("ShopNotification", &root.transform());
  Place(mark, {1, 1}, {20, 20}, {70, 70});
  AddShape(mark, engine::UiSprite::Circle, {0.9f, 0.15f, 0.15f, 1});
  AddLabel(parent.world(), mark.transform(), "!", 54);
  notification = &mark;
  return button;
}

}  // namespace

GuiMenuPanel& BuildMenuScreen(engine::World& world, engine::Transform& guiRoot) {
  // The game enters the menu while "Main" loads, before the panel registers: it starts shown.
  // It takes taps from the first frame of its fade-in (a hidden view takes none), so a tap
  // right after a level is never lost.
  engine::GameObject& view =
      BuildPanel(world, guiRoot, "Menu", {.nameID = PanelNameID::Menu, .isPanelVisible = true, .switchInteractable = false})
          .view;

  // The whole screen starts the level; the controls built after it lie above it.
  engine::GameObject& start = world.CreateGameObject("StartButton", &view.transform());
  start.AddComponent<engine::RectTransform>().SetLayout(engine::kStretchLayout);
  start.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
  engine::Button& startButton = start.AddComponent<engine::Button>();

  engine::GameObject& level = world.CreateGameObject("LevelNumber", &view.transform());
  // In the top corner facing the coins, clear of the level's centre line.
  Place(level, {0, 1}, {40, -40}, {420, 120});
  AddRoundedPanel(level, kScreenDark, 60).SetRaycastTarget(false);
  engine::Text& levelText = AddLabel(world, level.transform(), "", 72);

  engine::GameObject& prompt = world.CreateGameObject("TapToPlay", &view.transform());
  Place(prompt, {0.5f, 0}, {0, 220}, {760, 150});
  AddRoundedPanel(prompt, kScreenDark, 75).SetRaycastTarget(false);
  AddLabel(world, prompt.transform(), "TAP TO PLAY", 80);

  BuildCoinCounter(world, view.transform());
  engine::Button& settingsButton = BuildSettingsButton(view);
  engine::GameObject* shopNotification = nullptr;
  engine::Button& shopButton = BuildShopButton(view, shopNotification);
  // Last, so the window lies over the whole menu.
  SettingsPanel& settings = BuildSettingsWindow(view.transform());

  // The view is inactive until the panel first shows, so the menu wires itself on that first show.
  GuiMenuPanel& menu = view.AddComponent<GuiMenuPanel>();
  menu.TapToPlayPanel = prompt;
  menu.StartButton = startButton;
  menu.SettingsButton = settingsButton;
  menu.ShopButton = shopButton;
  menu.ShopNotification = *shopNotification;
  menu.SettingsPanel = settings;
  menu.LevelNumberText = levelText;
  return menu;
}

}  // namespace tt
