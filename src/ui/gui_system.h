#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "ui/panel_name_id.h"

namespace tt {

class GUIPanel;

// The registry of every panel, the panel history that the back key walks, and the back key
// itself (Escape on a desktop, the system back button on a phone), read once per frame.
class GUISystem : public engine::Component {
 public:
  // The first one created; a later one destroys its own object.
  static GUISystem* instance() { return _instance.Get(); }

  // In registration order.
  std::vector<engine::Ref<GUIPanel>> allGuiPanels;
  // The panel opened or uncovered last.
  PanelNameID currentPanel = PanelNameID::Menu;
  // The screens the back key returns through, the latest last.
  std::vector<PanelNameID> panelHistory;
  // Copied from the GUI configuration at creation.
  bool physicalBackButtonEnable = true;

  void Awake() override;
  void Update() override;

  // Shows every panel with this id. For each one: it becomes currentPanel, the other visible
  // panels hide with closeOtherPanels (those still fading in stay), and the id joins the
  // history with addToHistory (opening Menu resets it to [Menu]). An id no panel has does
  // nothing.
  void OpenPanel(PanelNameID id, bool addToHistory, bool closeOtherPanels);
  // For buttons wired by number.
  void OpenPanel(int id) { OpenPanel(static_cast<PanelNameID>(id), true, false); }
  void OpenPopup(PanelNameID id) { OpenPanel(id, false, true); }
  // Hides every panel with this id; currentPanel becomes the history's last but one.
  void ClosePanel(PanelNameID id, bool removeFromHistory);
  void ClosePanelSafe(PanelNameID id, bool removeFromHistory) { ClosePanel(id, removeFromHistory); }
  void ClosePanel(int id) { ClosePanel(static_cast<PanelNameID>(id), true); }
  void ClosePopup(PanelNameID id) { ClosePanel(id, false); }
  // The back step: shows the screen before the latest one in the history and drops the
  // latest, or shows Menu. It hides nothing and leaves the game state alone.
  void OpenLastPanel();
  // With n entries: entry n-2 when n > 1, entry 0 when n = 1, Menu when empty.
  PanelNameID GetLastFromHistory() const;
  void ReportNewPanel(GUIPanel& panel);

 private:
  void AddToHistory(PanelNameID id);
  // Drops the latest entry only when it is `id`.
  void RemoveFromHistory(PanelNameID id);
  void HideOthers(PanelNameID id);

  static inline engine::Ref<GUISystem> _instance;
};

}  // namespace tt
