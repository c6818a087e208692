#pragma once

#include "ui/button_type.h"

namespace tt {

struct GuiHelper {
  // Reports a press on the bus; wired to every reported button after its action.
  static void OnButtonClick(ButtonType type);
};

}  // namespace tt
