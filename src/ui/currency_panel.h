#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/text.h"

namespace tt {

// The player's coins with thousands separators and the inline coin.
std::string CoinCounterText(int coins);

// A coin counter: refreshed when it starts, each time it is activated, and on every
// "OnCurrencyUpdated" while active.
class CurrencyPanel : public engine::Component {
 public:
  engine::Ref<engine::Text> CurrencyText;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  void Refresh();

  bool _listening = false;
};

}  // namespace tt
