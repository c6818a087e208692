/*
 * Runs the consent window: opening it stops game time, and answering stores the choice, hands it
 * to the ad service, closes the window and starts the game through AdsManager. Agree and Decline
 * differ just in the flag they give Answer.
 */
#include "services/gdpr_controller.h"

#include "foundation/ads_display_settings_so.h"
#include "platform/core/application.h"
#include "platform/core/world.h"
#include "platform/services/services.h"
#include "platform/ui/text.h"
#include "services/ads_manager.h"

namespace tt {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool visible) {
  if (object) object->SetActive(visible);
}

}  // namespace

void GDPRController::Start() { Show(icon, true); }

void GDPRController::OnPointerClick(const engine::PointerEventData& event) {
  if (!text) return;
  if (const std::optional<std::string> link = text->LinkAt(event.position)) OpenLink(*link);
}

void GDPRController::OpenWindow(bool open) {
  if (open) {
    Show(buttons, true);
    Show(content, true);
    Show(settingsButton, false);
    world().time().SetTimeScale(0);
  } else {
    world().time().SetTimeScale(1);
    // The button was hidden on opening; with the overlay setting off it stays hidden.
    if (AdsDisplaySettingsSO::instance().PrivacySettingsOverlayButton) Show(settingsButton, true);
    Show(buttons, false);
    Show(content, false);
  }
  _isOpen = open;
}

void GDPRController::Agree() { Answer(true); }

void GDPRController::Decline() { Answer(false); }

void GDPRController::Answer(bool agreed) {
  engine::Application& app = engine::Application::Current();
  app.prefs().SetInt(kConsentKey, agreed ? 1 : 0);
  // The two flags are opposites: agreeing gives consent true and do-not-sell false. Both are set
  // before StartGame below, so the ad service has the answer by then.
  app.services().ads.SetHasUserConsent(agreed);
  app.services().ads.SetDoNotSell(!agreed);
  app.prefs().Save();
  OpenWindow(false);
  AdsManager::instance()->StartGame(3);
}

void GDPRController::OpenLink(std::string_view linkId) {
  const engine::Services& services = engine::Application::Current().services();
  services.links.Open(services.settings.GetString(linkId == kPrivacyLinkId ? "privacy_policy_url" : "maker_site_url"));
}

}  // namespace tt
