#include "content/cheat_panel.h"

#include <string>

#include "content/looks/ui_button_looks.h"
#include "content/screen_parts.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/ads_debug_panel.h"
#include "ui/cheat_panel.h"
#include "ui/gui_menu_panel.h"

namespace tt {
namespace {

constexpr glm::vec2 kWindowSize{900, 1180};
constexpr float kRowWidth = 780;
constexpr float kRowHeight = 150;
constexpr glm::vec4 kWindowFill{0.14f, 0.17f, 0.3f, 1};
constexpr glm::vec4 kActionFill{0.35f, 0.75f, 1, 1};
constexpr glm::vec4 kActionInk{0.03f, 0.1f, 0.2f, 1};
constexpr glm::vec4 kCloseFill{1, 0.8f, 0.2f, 1};
constexpr glm::vec4 kCloseInk{0.2f, 0.14f, 0.02f, 1};
// In the top middle, between the level number and the coins (each 420 units wide, 40 in from
// its edge) and above the shop button and the gear below them: where nobody taps to play.
constexpr glm::vec2 kOpenerOffset{0, -40};
constexpr glm::vec2 kOpenerSize{140, 120};

// A full-window layer: a dimmed backdrop that takes the taps meant for the screens below, and a
// rounded window in its middle.
engine::GameObject& BuildWindow(engine::World& world, engine::Transform& parent, const char* name, glm::vec2 size,
                                const char* title) {
  engine::GameObject& root = world.CreateGameObject(name, &parent);
  root.AddComponent<engine::RectTransform>().SetLayout(engine::kStretchLayout);
  root.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.55f});
  engine::GameObject& window = world.CreateGameObject("Window", &root.transform());
  Place(window, {0.5f, 0.5f}, {0, 0}, size);
  AddRoundedPanel(window, kWindowFill, 64);
  engine::GameObject& heading = world.CreateGameObject("Title", &window.transform());
  Place(heading, {0.5f, 1}, {0, -30}, {kRowWidth, 130});
  AddLabel(world, heading.transform(), title, 84);
  return window;
}

engine::Button& AddAction(engine::GameObject& window, const char* name, glm::vec2 position, const char* label,
                          float width) {
  return BuildUiButton(window, name, position, label,
                       {.size = {width, kRowHeight - 10}, .fill = kActionFill, .ink = kActionInk, .fontSize = 56});
}

// A number field on the left of a row; a tap focuses it for the keyboard.
engine::InputField& AddNumberField(engine::GameObject& window, const char* name, float y, const char* hint) {
  engine::World& world = window.world();
  engine::GameObject& box = world.CreateGameObject(name, &window.transform());
  Place(box, {0.5f, 0.5f}, {-kRowWidth / 2 + 170, y}, {340, kRowHeight - 10});
  AddRoundedPanel(box, {1, 1, 1, 0.92f}, 30);
  engine::InputField& field = box.AddComponent<engine::InputField>();
  engine::Text& typed = AddLabel(world, box.transform(), "", 60);
  typed.SetColor({0.05f, 0.07f, 0.15f, 1});
  engine::Text& placeholder = AddLabel(world, box.transform(), hint, 52);
  placeholder.SetColor({0.4f, 0.43f, 0.5f, 1});
  field.SetTextComponent(&typed);
  field.SetPlaceholder(&placeholder);
  return field;
}

AdsDebugPanel& BuildAdsDebugWindow(engine::World& world, engine::Transform& parent) {
  engine::GameObject& window = BuildWindow(world, parent, "AdsDebugPanel", kWindowSize, "AD DEBUGGER");
  engine::GameObject& network = world.CreateGameObject("Network", &window.transform());
  Place(network, {0.5f, 1}, {0, -150}, {kRowWidth, 80});
  AddLabel(world, network.transform(), "Test ad network", 52).SetColor({0.75f, 0.8f, 0.95f, 1});
  engine::GameObject& state = world.CreateGameObject("State", &window.transform());
  Place(state, {0.5f, 0.5f}, {0, 60}, {kRowWidth, 520});
  AddRoundedPanel(state, {1, 1, 1, 0.08f}, 40).SetRaycastTarget(false);
  engine::Text& text = AddLabel(world, state.transform(), "", 60);
  // Over the cheats' own window and its close button, which take no taps meanwhile.
  engine::Button& close = BuildUiButton(window, "CloseButton", {0, -kWindowSize.y / 2 + 110}, "CLOSE",
                                        {.size = {520, 140}, .fill = kCloseFill, .ink = kCloseInk, .fontSize = 64});
  AdsDebugPanel& panel = window.transform().parent()->gameObject().AddComponent<AdsDebugPanel>();
  panel.StateText = text;
  panel.CloseButton = close;
  return panel;
}

}  // namespace

CheatPanel& BuildCheatPanel(engine::World& world, engine::Transform& guiRoot, GuiMenuPanel& menu) {
  // Invisible and on the menu only: it goes with the menu and lies just above its tap to play,
  // under the settings window, which takes every tap while open.
  engine::GameObject& opener = world.CreateGameObject("CheatButton", &menu.transform());
  if (menu.StartButton) opener.transform().SetSiblingIndex(menu.StartButton->transform().GetSiblingIndex() + 1);
  Place(opener, {0.5f, 1}, kOpenerOffset, kOpenerSize);
  opener.AddComponent<engine::Image>().SetColor({0, 0, 0, 0});
  engine::Button& openerButton = opener.AddComponent<engine::Button>();

  // Stays active: the panel times the opener's taps every frame.
  engine::GameObject& holder = world.CreateGameObject("Cheats", &guiRoot);
  holder.AddComponent<engine::RectTransform>().SetLayout(engine::kStretchLayout);
  engine::GameObject& window = BuildWindow(world, holder.transform(), "CheatPanel", kWindowSize, "CHEATS");
  engine::GameObject& panel = window.transform().parent()->gameObject();

  const float top = kWindowSize.y / 2 - 230;
  const float step = kRowHeight + 40;
  engine::Button& allSkins = AddAction(window, "AllSkinsButton", {0, top}, "UNLOCK ALL SKINS", kRowWidth);
  engine::InputField& coins = AddNumberField(window, "VcInputField", top - step, "coins");
  engine::Button& addCoins = AddAction(window, "VcButton", {kRowWidth / 2 - 210, top - step}, "ADD COINS", 420);
  engine::InputField& levelNumber = AddNumberField(window, "LevelInputField", top - 2 * step, "level");
  engine::Button& setLevel = AddAction(window, "LevelButton", {kRowWidth / 2 - 210, top - 2 * step}, "SET LEVEL", 420);
  engine::Button& adsDebug = AddAction(window, "AdsDebugButton", {0, top - 3 * step}, "AD DEBUGGER", kRowWidth);
  engine::Button& close = BuildUiButton(window, "CloseButton", {0, -kWindowSize.y / 2 + 110}, "CLOSE",
                                        {.size = {520, 140}, .fill = kCloseFill, .ink = kCloseInk, .fontSize = 64});
  AdsDebugPanel& debug = BuildAdsDebugWindow(world, panel.transform());
  debug.gameObject().SetActive(false);
  panel.SetActive(false);

  CheatPanel& cheats = holder.AddComponent<CheatPanel>();
  cheats.Panel = panel;
  cheats.OpenPanelButton = openerButton;
  cheats.AllSkinsButton = allSkins;
  cheats.VcButton = addCoins;
  cheats.VcInputField = coins;
  cheats.LevelButton = setLevel;
  cheats.LevelInputField = levelNumber;
  cheats.AdsDebugButton = adsDebug;
  cheats.CloseButton = close;
  cheats.AdsDebugPanel = debug;
  return cheats;
}

}  // namespace tt
