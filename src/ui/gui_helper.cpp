/*
 * Broadcasts a button's type on the message bus, and looks up the object that screens handle as
 * the whole button; both are stateless static helpers.
 */
#include "ui/gui_helper.h"

#include "foundation/message.h"
#include "foundation/messenger.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"

namespace tt {

void GuiHelper::OnButtonClick(ButtonType type) { Messenger<ButtonType>::Broadcast(Message::OnButtonClick, type); }

engine::GameObject& GuiHelper::ButtonRoot(const engine::Button& button) {
  engine::Transform* parent = button.transform().parent();
  return parent ? parent->gameObject() : button.gameObject();
}

}  // namespace tt
