#include "level/bushes_gui.h"

#include "level/bushes.h"
#include "platform/log/format.h"

namespace tt {

void BushesGUI::Write(std::string text) {
  if (Text1) Text1->SetText(std::move(text));
}

void BushesGUI::Setup(const Bushes& bush) {
  // A bush set up by hand may combine effects; the last line written wins.
  if (bush.Has_RemoveUnits()) Write(engine::Format("-{0}", bush.UnitsToRemove));
  if (bush.Has_AddCoins()) Write(engine::Format("+{0} <sprite name=\"Coin\">", bush.CoinsToAdd));
  if (bush.Has_AddUnits()) Write(engine::Format("+{0}", bush.UnitsToAdd));
  if (bush.Has_MultiplyUnits()) Write(engine::Format("X{0}", bush.Multiplier));
}

void BushesGUI::UpdateMinus(int minusLeft) { Write(engine::Format("-{0}", minusLeft)); }

void BushesGUI::HidePanels() {
  if (Panel1) Panel1->SetActive(false);
}

}  // namespace tt
