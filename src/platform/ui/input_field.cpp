/*
 * Holds the text of an entry field and keeps its display in step. Typing and deleting go through
 * SetText, which stores the new text, refreshes the text component and placeholder through Show,
 * and then tells the listeners. Focus itself is kept by EventSystem, which this class only asks or
 * notifies.
 */
#include "platform/ui/input_field.h"

#include "platform/core/world.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "platform/ui/utf8_text.h"

namespace engine {

void InputField::SetText(std::string text) {
  // Setting an equal text stops here, so listeners hear of real changes only.
  if (text == text_) return;
  text_ = std::move(text);
  Show();
  onValueChanged_.Invoke(*this, "onValueChanged", text_);
}

void InputField::SetTextComponent(Text* text) {
  textComponent_ = text;
  Show();
}

void InputField::SetPlaceholder(Graphic* placeholder) {
  placeholder_ = placeholder;
  Show();
}

bool InputField::isFocused() const { return world().system<EventSystem>().focused() == this; }

void InputField::Insert(std::string_view typed) {
  if (!typed.empty()) SetText(text_ + std::string(typed));
}

void InputField::DeleteBackward() {
  // Cutting at the start of the last code point never leaves half a UTF-8 sequence behind.
  if (!text_.empty()) SetText(text_.substr(0, LastCodepointStart(text_)));
}

void InputField::OnEnable() {
  Selectable::OnEnable();
  Show();
}

void InputField::OnPointerClick(const PointerEventData& /*event*/) {
  if (IsInteractable()) world().system<EventSystem>().Focus(*this);
}

void InputField::EndEdit() { onEndEdit_.Invoke(*this, "onEndEdit", text_); }

// Either part may be absent, so each is checked on its own.
void InputField::Show() {
  if (Text* shown = textComponent_.Get()) shown->SetText(text_);
  if (Graphic* placeholder = placeholder_.Get()) placeholder->SetEnabled(text_.empty());
}

}  // namespace engine
