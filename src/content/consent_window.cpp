/*
 * Builds the privacy question as a closed tree of UI objects: a canvas root that carries the
 * controller, and three full-size layers under it for the card, the answer buttons and the reopen
 * button. The build functions fill the layers and hand the controller the parts it works with.
 * Taps on the answers go to the controller, while a tap on the reopen button goes to the ads
 * manager. Because the layers are separate objects, each can be shown or hidden without the
 * others.
 */
#include "content/consent_window.h"

#include <string>

#include "content/looks/app_icon.h"
#include "content/looks/mesh_part.h"
#include "content/looks/ui_button_looks.h"
#include "foundation/ads_display_settings_so.h"
#include "platform/log/format.h"
#include "platform/log/log.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "services/ads_manager.h"
#include "services/gdpr_controller.h"

namespace tt {
namespace {

// Above every screen of the game and its ads.
constexpr int kSortingOrder = 100;
// Canvas units. The card fits the shortest canvas the scaler gives, a landscape 800 x 600
// window's 1,247 units.
constexpr glm::vec2 kCardSize{960, 1180};

constexpr glm::vec4 kBackdrop{0.04f, 0.06f, 0.14f, 0.72f};
constexpr glm::vec4 kCard = Rgb(255, 255, 255);
constexpr glm::vec4 kTitleInk = Rgb(30, 40, 70);
constexpr glm::vec4 kBodyInk = Rgb(80, 90, 110);
constexpr glm::vec4 kLinkInk = Rgb(30, 110, 230);

// The values are size, fill, ink and font size, in that order.
constexpr UiButtonLook kAgreeLook{{760, 160}, Rgb(70, 195, 95), Rgb(255, 255, 255), 68};
constexpr UiButtonLook kDeclineLook{{760, 120}, Rgb(226, 231, 240), Rgb(80, 90, 110), 50};
constexpr UiButtonLook kReopenLook{{280, 100}, {0.08f, 0.1f, 0.2f, 0.75f}, Rgb(255, 255, 255), 40};

// Lines are broken by hand: text does not wrap. The privacy link carries the id the window
// looks for; the other link leads to the maker's site.
constexpr const char* kConsentText =
    "We use data on how you play\n"
    "to show ads that suit you.\n"
    "Read our <link=\"Privacy\">Privacy Policy</link> or\n"
    "see <link=\"Site\">our website</link> for more.\n"
    "May we personalise your ads?";

// Leaves the anchors at their default; callers that need others set them on the returned rect.
engine::RectTransform& AddRect(engine::GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size) {
  engine::GameObject& object = parent.world().CreateGameObject(name, &parent.transform());
  engine::RectTransform& rect = object.AddComponent<engine::RectTransform>();
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
  return rect;
}

engine::RectTransform& AddStretched(engine::GameObject& parent, const char* name) {
  engine::RectTransform& rect = AddRect(parent, name, {0, 0}, {0, 0});
  // Anchors in opposite corners with a size delta of zero make the layer cover its parent,
  // whatever size that has.
  rect.SetAnchors({0, 0}, {1, 1});
  return rect;
}

engine::Text& AddText(engine::GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size,
                      const std::string& text, float fontSize, glm::vec4 ink) {
  engine::Text& label = AddRect(parent, name, position, size).gameObject().AddComponent<engine::Text>();
  label.SetText(text);
  label.SetFontSize(fontSize);
  label.SetAlignment(engine::TextAnchor::MiddleCenter);
  label.SetColor(ink);
  return label;
}

// The backdrop dims the game and takes every tap, so nothing behind the window is touched.
void BuildContent(engine::GameObject& content, GDPRController& controller) {
  engine::Image& backdrop = content.AddComponent<engine::Image>();
  backdrop.SetColor(kBackdrop);
  engine::Image& card = AddRect(content, "Card", {0, 0}, kCardSize).gameObject().AddComponent<engine::Image>();
  card.SetSprite(engine::UiSprite::RoundedPanel);
  card.SetCornerRadius(64);
  card.SetColor(kCard);

  engine::GameObject& body = card.gameObject();
  const std::string& iconName = AdsDisplaySettingsSO::instance().AppIcon;
  // A known name builds the icon, another name only logs a warning, and an empty one means no icon
  // and no warning. In the last two cases the controller's icon is left unset.
  if (iconName == kAppIconName) {
    controller.icon = BuildAppIcon(body, {0, 400}, 220);
  } else if (!iconName.empty()) {
    engine::log::Warning(engine::Format("No app icon is named {0}: the consent window shows none", iconName));
  }
  // Heights count from the card's middle, with its edges at 590 and -590. The title spans 270 to
  // 180, the text 170 to -150, Agree -190 to -350 and Decline -400 to -520, so a taller text would
  // soon run into Agree.
  AddText(body, "Title", {0, 225}, {880, 90}, "Your privacy", 70, kTitleInk);
  engine::Text& text = AddText(body, "Text", {0, 10}, {880, 320}, kConsentText, 46, kBodyInk);
  text.SetLinkColor(kLinkInk);
  controller.text = text;
}

// In the card's place, below the text.
void BuildAnswerButtons(engine::GameObject& buttons, GDPRController& controller) {
  // The listeners outlive this call, so each keeps its own copy of the Ref and checks it before
  // use.
  const engine::Ref<GDPRController> window = controller;
  BuildUiButton(buttons, "Agree", {0, -270}, "Agree", kAgreeLook).onClick().AddListener([window] {
    if (window) window->Agree();
  });
  BuildUiButton(buttons, "Decline", {0, -460}, "Decline", kDeclineLook).onClick().AddListener([window] {
    if (window) window->Decline();
  });
}

// Bottom left, clear of the play field's middle.
void BuildReopenButton(engine::GameObject& settings) {
  engine::RectTransform& corner = AddRect(settings, "Corner", {190, 110}, {0, 0});
  // Both anchors sit in the bottom left corner, so the position counts from there. The button is
  // 280 x 100 around (190, 110), which leaves 50 units to the left edge and 60 to the bottom.
  corner.SetAnchors({0, 0}, {0, 0});
  BuildUiButton(corner.gameObject(), "Reopen", {0, 0}, "Privacy", kReopenLook).onClick().AddListener([] {
    // Looked up at the tap, not while building; without an ads manager the tap does nothing.
    if (AdsManager* ads = AdsManager::instance()) ads->OpenGDPRPanel();
  });
}

}  // namespace

GDPRController& BuildConsentWindow(engine::World& world, engine::Transform& parent) {
  engine::GameObject& window = world.CreateGameObject("GDPRController", &parent);
  window.AddComponent<engine::Canvas>().SetSortingOrder(kSortingOrder);
  // Sits on the root and not on a layer, so it stays active while all three layers are switched
  // off.
  GDPRController& controller = window.AddComponent<GDPRController>();

  engine::GameObject& content = AddStretched(window, "Content").gameObject();
  BuildContent(content, controller);
  // Created after the content so that, as a later sibling, it lies above the backdrop, which would
  // otherwise take the taps.
  engine::GameObject& buttons = AddStretched(window, "Buttons").gameObject();
  BuildAnswerButtons(buttons, controller);
  engine::GameObject& settings = AddStretched(window, "SettingsButton").gameObject();
  BuildReopenButton(settings);

  controller.content = content;
  controller.buttons = buttons;
  controller.settingsButton = settings;
  // Closed until the ad service reports that it has started.
  content.SetActive(false);
  buttons.SetActive(false);
  settings.SetActive(false);
  return controller;
}

}  // namespace tt
