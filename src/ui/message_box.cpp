#include "ui/message_box.h"

#include <utility>

namespace tt {

void MessageBox::Awake() {
  if (ConfirmButton) ConfirmButton->onClick().AddListener([this] { OnConfirmClick(); });
}

void MessageBox::OpenPanel(std::string message, std::string confirmText, std::function<void()> confirmAction) {
  if (Panel) Panel->SetActive(true);
  if (MessageTmp) MessageTmp->SetText(std::move(message));
  if (ConfirmButtonTmp) ConfirmButtonTmp->SetText(std::move(confirmText));
  _confirmAction = std::move(confirmAction);
}

void MessageBox::HidePanel() {
  if (Panel) Panel->SetActive(false);
}

void MessageBox::OnConfirmClick() {
  // The action may replace itself by opening the box again; run a copy.
  if (const std::function<void()> action = _confirmAction) action();
  HidePanel();
}

}  // namespace tt
