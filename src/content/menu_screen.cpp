#include "content/menu_screen.h"

#include "content/panel_root.h"
#include "content/screen_parts.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/gui_menu_panel.h"

namespace tt {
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

  // The view is inactive until the panel first shows, so the menu wires itself on that first show.
  GuiMenuPanel& menu = view.AddComponent<GuiMenuPanel>();
  menu.TapToPlayPanel = prompt;
  menu.StartButton = startButton;
  menu.LevelNumberText = levelText;
  return menu;
}

}  // namespace tt
