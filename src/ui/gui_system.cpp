/*
 * Opens and closes registered panels by id and keeps the history for the back key. Panels report
 * themselves when they start; after that, opening walks the list, shows the matches, then
 * optionally hides the others and records the id. Closing hides the matches and takes currentPanel
 * from the history.
 */
#include "ui/gui_system.h"

#include <algorithm>
#include <string>

#include "foundation/gui_configuration.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/log/format.h"
#include "platform/log/log.h"
#include "ui/gui_panel.h"

namespace tt {

void GUISystem::Awake() {
  if (_instance && _instance.Get() != this) {
    world().Destroy(gameObject());
    return;
  }
  _instance = *this;
  physicalBackButtonEnable = GUIConfiguration::instance().physicalBackButtonEnable;
}

void GUISystem::Update() {
  // A duplicate lives on until the end of its first frame.
  if (_instance.Get() != this) return;
  if (physicalBackButtonEnable && world().system<engine::Input>().backDown()) OpenLastPanel();
}

// Indexed walks over a snapshot of the count: a panel's show and hide events may open other
// panels or register new ones, and those wait for the next call.
void GUISystem::OpenPanel(PanelNameID id, bool addToHistory, bool closeOtherPanels) {
  // Indices also survive a reallocation when an event registers a panel in the middle of the walk;
  // iterators would not.
  const std::size_t count = allGuiPanels.size();
  for (std::size_t i = 0; i < count; ++i) {
    GUIPanel* panel = allGuiPanels[i].Get();
    // The reference of a destroyed panel reads as null; its entry stays in the list and is
    // skipped.
    if (!panel || panel->nameID != id) continue;
    panel->ShowPanel();
    currentPanel = id;
    if (closeOtherPanels) HideOthers(id);
    if (addToHistory) AddToHistory(id);
  }
}

void GUISystem::HideOthers(PanelNameID id) {
  const std::size_t count = allGuiPanels.size();
  for (std::size_t i = 0; i < count; ++i) {
    GUIPanel* panel = allGuiPanels[i].Get();
    if (panel && panel->nameID != id && panel->isPanelVisible) panel->HidePanel();
  }
}

void GUISystem::ClosePanel(PanelNameID id, bool removeFromHistory) {
  const std::size_t count = allGuiPanels.size();
  for (std::size_t i = 0; i < count; ++i) {
    GUIPanel* panel = allGuiPanels[i].Get();
    if (!panel || panel->nameID != id) continue;
    engine::log::Info(std::string("Close ").append(PanelNameIDName(id)));
    panel->HidePanel();
    // Read before the removal below: [Menu, Gameplay, GameoverWin] gives Gameplay here, but would
    // give Menu once the last entry was gone.
    currentPanel = GetLastFromHistory();
    if (removeFromHistory) RemoveFromHistory(id);
  }
}

void GUISystem::OpenLastPanel() {
  const std::size_t n = panelHistory.size();
  if (n > 1) {
    const PanelNameID previous = panelHistory[n - 2];
    panelHistory.pop_back();
    // Not added again, because it is already the last entry after the pop: [Menu, Gameplay,
    // GameoverWin] becomes [Menu, Gameplay] and shows Gameplay.
    OpenPanel(previous, false, false);
    return;
  }
  OpenPanel(PanelNameID::Menu, false, false);
  if (n == 1) panelHistory.clear();
}

PanelNameID GUISystem::GetLastFromHistory() const {
  const std::size_t n = panelHistory.size();
  if (n > 1) return panelHistory[n - 2];
  if (n == 1) return panelHistory[0];
  return PanelNameID::Menu;
}

void GUISystem::ReportNewPanel(GUIPanel& panel) {
  const engine::Ref<GUIPanel> ref(panel);
  // A panel listed twice would be handled twice by every open and close.
  if (std::find(allGuiPanels.begin(), allGuiPanels.end(), ref) == allGuiPanels.end()) allGuiPanels.push_back(ref);
  engine::log::Info(engine::Format("NewPanelReported: {0}", PanelNameIDName(panel.nameID)));
}

void GUISystem::AddToHistory(PanelNameID id) {
  // Menu is the root of the history, so nothing opened before it can be reached by going back.
  if (id == PanelNameID::Menu) panelHistory.clear();
  panelHistory.push_back(id);
}

void GUISystem::RemoveFromHistory(PanelNameID id) {
  if (!panelHistory.empty() && panelHistory.back() == id) panelHistory.pop_back();
}

}  // namespace tt
