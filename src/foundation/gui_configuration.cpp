/*
 * Fills the screen settings from a parsed JSON root. Each field starts at its in-class default and
 * keeps it only while the JSON has no member of that name; a member present with the wrong kind,
 * null included, throws instead.
 */
#include "foundation/gui_configuration.h"

#include "foundation/json_field.h"

namespace tt {

GUIConfiguration GUIConfiguration::Parse(const JsonField& root) {
  GUIConfiguration config;
  config.CoinAnimTime = root["CoinAnimTime"].Or(config.CoinAnimTime);
  config.losePanelDelay = root["losePanelDelay"].Or(config.losePanelDelay);
  config.GuiVisible = root["GuiVisible"].Or(config.GuiVisible);
  config.physicalBackButtonEnable = root["physicalBackButtonEnable"].Or(config.physicalBackButtonEnable);
  config.showScreenTime = root["showScreenTime"].Or(config.showScreenTime);
  config.hideScreenTime = root["hideScreenTime"].Or(config.hideScreenTime);
  config.showPopupTime = root["showPopupTime"].Or(config.showPopupTime);
  config.hidePopusTime = root["hidePopusTime"].Or(config.hidePopusTime);
  return config;
}

}  // namespace tt
