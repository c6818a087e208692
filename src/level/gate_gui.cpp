/*
 * Shows a gate's numbers on panels counted from 1: Setup hides them, then turns on and labels
 * those that kGateEffectKinds gives for the gate's effects, and UpdateMinus rewrites the removal
 * number as the quota fills.
 */
#include "level/gate_gui.h"

#include "level/gate.h"
#include "level/gate_rules.h"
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
  for (const GateEffectKind& kind : kGateEffectKinds) {
    if (!HasFlag(gate.Type, kind.Flag) || kind.Panel == 0) continue;
    Show(kind.Panel, true);
    // The merge row has no label, which also keeps panel 4 away from Texts, whose three entries
    // end at panel 3.
    if (!kind.Label.empty()) Write(kind.Panel, engine::Format(kind.Label, gate.*kind.Number));
  }
  // The panels show text only.
  for (const engine::Ref<engine::Image>& icon : Icons)
    if (icon) icon->gameObject().SetActive(false);
}

void GateGUI::HidePanels() {
  for (int panel = 1; panel <= 4; ++panel) Show(panel, false);
}

void GateGUI::UpdateMinus(int minusLeft) {
  const GateEffectKind& removal = KindOf(GateType::RemoveUnits);
  Write(removal.Panel, engine::Format(removal.Label, minusLeft));
}

}  // namespace tt
