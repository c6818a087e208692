#pragma once

#include "ui/button_type.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace tt {

struct GuiHelper {
  // Reports a press on the bus; wired to every reported button after its action.
  static void OnButtonClick(ButtonType type);
  // The object a screen shows, hides or scales for a button: the button's parent, which holds its
  // face and lip and carries the button's name (the button itself when it has no parent).
  static engine::GameObject& ButtonRoot(const engine::Button& button);
};

}  // namespace tt
