#pragma once

#include <functional>
#include <string>

#include "flow/singleton_behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace tt {

// A one-button message for any screen: it stays open until its button is pressed.
class MessageBox : public SingletonBehaviour<MessageBox> {
 public:
  engine::Ref<engine::GameObject> Panel;
  engine::Ref<engine::Button> ConfirmButton;
  engine::Ref<engine::Text> MessageTmp;
  engine::Ref<engine::Text> ConfirmButtonTmp;

  void Awake() override;

  // `confirmAction` may be empty; it runs on the button's press, before the box hides.
  void OpenPanel(std::string message, std::string confirmText, std::function<void()> confirmAction);
  void HidePanel();

 private:
  void OnConfirmClick();

  std::function<void()> _confirmAction;
};

}  // namespace tt
