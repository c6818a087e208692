#include "level/gate_gui.h"

#include "level/gate.h"
#include "platform/log/format.h"

namespace tt {

void GateGUI::Show(int panel, bool shown) {
  if (const engine::Ref<engine::GameObject>& object = Panels[static_cast<std::size_t>(panel - 1)]) object->SetActive(shown);
}

void GateGUI::Write(int panel, std::string text) {
  if (const engine::Ref<engine::Text>& label = Texts[static_cast<std::size_t>(panel - 1)]) label->SetText(std::move(text));
}

void GateGUI::Setup(const Gate& gate) {
  HidePanels();
  if (gate.Has_RemoveUnits()) {
    Show(1, true);
    Write(1, engine::Format("-{0}", gate.UnitsToRemove));
  }
  if (gate.Has_DivideUnits()) {
    Show(1, true);
    Write(1, engine::Format("÷{0}", gate.Divider));
  }
  if (gate.Has_AddCoins()) {
    Show(2, true);
    Write(2, engine::Format("+{0}", gate.CoinsToAdd));
  }
  if (gate.Has_AddUnits()) {
    Show(3, true);
    Write(3, engine::Format("+{0}", gate.UnitsToAdd));
  }
  if (gate.Has_MultiplyUnits()) {
    Show(3, true);
    Write(3, engine::Format("X{0}", gate.Multiplier));
  }
  if (gate.Has_MergeUnits()) Show(4, true);
  // The panels show text only.
  for (const engine::Ref<engine::Image>& icon : Icons)
    if (icon) icon->gameObject().SetActive(false);
}

void GateGUI::HidePanels() {
  for (int panel = 1; panel <= 4; ++panel) Show(panel, false);
}

void GateGUI::UpdateMinus(int minusLeft) { Write(1, engine::Format("-{0}", minusLeft)); }

}  // namespace tt
