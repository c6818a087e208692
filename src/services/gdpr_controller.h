#pragma once

#include <string_view>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/pointer_handlers.h"

namespace engine {
class Text;
}

namespace tt {

// The consent window that asks once whether ads may be personalised. While it is open the game
// stands still (time scale 0). The answer is kept in the key-value store. It sits on the
// window's root element, so a tap anywhere in the window that no button takes reaches it.
class GDPRController : public engine::Component, public engine::PointerHandler {
 public:
  // 1 agreed, 0 declined; a missing entry means never answered.
  static constexpr std::string_view kConsentKey = "ADSPersonalization";
  static constexpr std::string_view kPrivacyLinkId = "Privacy";

  engine::Ref<engine::GameObject> buttons;         // the agree and decline buttons
  engine::Ref<engine::GameObject> content;         // the window's body
  engine::Ref<engine::GameObject> settingsButton;  // reopens the window
  engine::Ref<engine::Text> text;                  // the consent text, with its links
  engine::Ref<engine::GameObject> icon;            // the app icon, shown from the first start

  void Start() override;
  // Opens the link of the consent text under the pointer, if any.
  void OnPointerClick(const engine::PointerEventData& event) override;

  bool IsOpen() const { return _isOpen; }
  void OpenWindow(bool open);
  void Agree();
  void Decline();
  // A tap on a link of the consent text: the privacy policy for "Privacy", the maker's site for
  // any other link.
  void OpenLink(std::string_view linkId);

 private:
  void Answer(bool agreed);

  bool _isOpen = false;
};

}  // namespace tt
