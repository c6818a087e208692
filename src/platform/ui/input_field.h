#pragma once

#include <string>
#include <string_view>

#include "platform/core/ref.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_event.h"

namespace engine {

class Text;

// A one-line text entry. A click focuses it (EventSystem::Focus); while focused it takes the
// frame's typed text and backspaces. Return, a press elsewhere or EventSystem::Unfocus ends
// the edit and tells the onEndEdit listeners. Its text is shown by its text component; the
// placeholder is enabled only while the text is empty.
class InputField final : public Selectable {
 public:
  const std::string& text() const { return text_; }
  // Tells the onValueChanged listeners when the text changes.
  void SetText(std::string text);
  UiEvent<const std::string&>& onValueChanged() { return onValueChanged_; }
  UiEvent<const std::string&>& onEndEdit() { return onEndEdit_; }

  void SetTextComponent(Text* text);
  void SetPlaceholder(Graphic* placeholder);

  bool isFocused() const;
  // Typing at the end of the text, as the keyboard does.
  void Insert(std::string_view typed);
  // Removes the last character (a whole UTF-8 sequence).
  void DeleteBackward();

  void OnEnable() override;
  void OnPointerClick(const PointerEventData& event) override;

 private:
  friend class EventSystem;

  void EndEdit();
  void Show();

  std::string text_;
  UiEvent<const std::string&> onValueChanged_;
  UiEvent<const std::string&> onEndEdit_;
  PartRef<Text> textComponent_;
  PartRef<Graphic> placeholder_;
};

}  // namespace engine
