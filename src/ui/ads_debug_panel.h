#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace tt {

// The ad network's debugger as the built-in test network offers it: a window stating whether a
// rewarded ad is loaded, the failed loads since the last good one and the stored consent answer.
// It sits on the window's root and follows the state every frame while shown.
class AdsDebugPanel : public engine::Component {
 public:
  engine::Ref<engine::Text> StateText;
  engine::Ref<engine::Button> CloseButton;

  void Awake() override;
  void Update() override;

  // Asks the network to show its debugger, and shows the window.
  void Show();
  // The window's text for the present state.
  static std::string StateDescription();

 private:
  void Refresh();
};

}  // namespace tt
