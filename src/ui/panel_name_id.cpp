/*
 * Maps each panel identity to a string literal, so the returned view stays valid for the whole
 * run.
 */
#include "ui/panel_name_id.h"

namespace tt {

std::string_view PanelNameIDName(PanelNameID id) {
  switch (id) {
    case PanelNameID::Menu: return "Menu";
    case PanelNameID::Settings: return "Settings";
    case PanelNameID::Gameplay: return "Gameplay";
    case PanelNameID::GameoverWin: return "GameoverWin";
    case PanelNameID::GameoverLose: return "GameoverLose";
    case PanelNameID::Pause: return "Pause";
  }
  // Reached only by a value outside the enumerators, such as a cast 6.
  return "Unknown";
}

}  // namespace tt
