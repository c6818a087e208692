#include "ui/gui_helper.h"

#include "foundation/message.h"
#include "foundation/messenger.h"

namespace tt {

void GuiHelper::OnButtonClick(ButtonType type) { Messenger<ButtonType>::Broadcast(Message::OnButtonClick, type); }

}  // namespace tt
