/*
 * Builds a modal box: a root, a dimming panel in it, and on the panel a window with a message and
 * one confirm button. Both labels start empty and are handed to the MessageBox component, which is
 * added last, once the parts it refers to exist.
 */
#include "content/message_box_screen.h"

#include "content/screen_parts.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/message_box.h"

namespace tt {

MessageBox& BuildMessageBox(engine::World& world, engine::Transform& guiRoot) {
  engine::GameObject& root = world.CreateGameObject("MessageBox", &guiRoot);
  // The box wires its button when it wakes, after its parts are set.
  root.SetActive(false);
  root.AddComponent<engine::RectTransform>().SetLayout(engine::kStretchLayout);
  // The panel dims the screens below and takes their taps while it is open.
  engine::GameObject& panel = world.CreateGameObject("Panel", &root.transform());
  panel.AddComponent<engine::RectTransform>().SetLayout(engine::kStretchLayout);
  panel.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.55f});

  engine::GameObject& window = world.CreateGameObject("Window", &panel.transform());
  Place(window, {0.5f, 0.5f}, {0, 0}, {860, 560});
  AddRoundedPanel(window, {0.14f, 0.17f, 0.3f, 0.96f}, 64);

  engine::GameObject& message = world.CreateGameObject("Message", &window.transform());
  // Hangs from the window's top edge and covers 50 to 330 units below it. The button covers 50 to
  // 210 above the bottom, which leaves 560 - 330 - 210 = 20 units between them.
  Place(message, {0.5f, 1}, {0, -50}, {760, 280});
  engine::Text& messageText = AddLabel(world, message.transform(), "", 64);

  engine::GameObject& confirm = world.CreateGameObject("ConfirmButton", &window.transform());
  Place(confirm, {0.5f, 0}, {0, 50}, {520, 160});
  AddRoundedPanel(confirm, {0.2f, 0.72f, 0.34f, 1}, 56);
  engine::Button& button = confirm.AddComponent<engine::Button>();
  engine::Text& confirmText = AddLabel(world, confirm.transform(), "", 72);
  // Only the panel is hidden. The root is switched on below, because the box has to wake while its
  // window is still closed.
  panel.SetActive(false);

  MessageBox& box = root.AddComponent<MessageBox>();
  box.Panel = panel;
  box.ConfirmButton = button;
  box.MessageTmp = messageText;
  box.ConfirmButtonTmp = confirmText;
  root.SetActive(true);
  return box;
}

}  // namespace tt
