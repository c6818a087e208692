/*
 * Keeps a text in step with the coins in the game manager's progress. Each trigger ends in
 * Refresh, which reads the balance afresh, so the message carries no amount.
 */
#include "ui/currency_panel.h"

#include "flow/game_manager.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "platform/ui/format_thousands.h"

namespace tt {

std::string CoinCounterText(int coins) { return engine::FormatThousands(coins) + " <sprite name=\"Coin\">"; }

void CurrencyPanel::OnEnable() {
  Messenger<>::AddListener(Message::OnCurrencyUpdated, this, &CurrencyPanel::Refresh);
  _listening = true;
  Refresh();
}

void CurrencyPanel::OnDisable() {
  if (!_listening) return;
  Messenger<>::RemoveListener(Message::OnCurrencyUpdated, this, &CurrencyPanel::Refresh);
  _listening = false;
}

void CurrencyPanel::Start() { Refresh(); }

void CurrencyPanel::Refresh() {
  const GameManager* game = GameManager::instance();
  // Without a game manager the old text stays until the next refresh.
  if (!game || !CurrencyText) return;
  CurrencyText->SetText(CoinCounterText(game->Progress.coins));
}

}  // namespace tt
