/*
 * Builds a short status text from the ad service, AdsManager and the stored consent, and writes it
 * to the window on Show and on each Update. StateDescription reads everything afresh, so the panel
 * keeps no copy of the state that could go stale.
 */
#include "ui/ads_debug_panel.h"

#include "platform/core/application.h"
#include "platform/core/game_object.h"
#include "platform/services/services.h"
#include "platform/storage/key_value_store.h"
#include "services/ads_manager.h"
#include "services/gdpr_controller.h"

namespace tt {
namespace {

const char* ConsentAnswer(int stored) {
  switch (stored) {
    case 1: return "agreed";
    case 0: return "declined";
    default: return "not answered";
  }
}

}  // namespace

void AdsDebugPanel::Awake() {
  if (CloseButton) CloseButton->onClick().AddListener([this] { gameObject().SetActive(false); });
}

void AdsDebugPanel::Update() { Refresh(); }

void AdsDebugPanel::Show() {
  engine::Application::Current().services().ads.ShowMediationDebugger();
  gameObject().SetActive(true);
  Refresh();
}

std::string AdsDebugPanel::StateDescription() {
  engine::Application& app = engine::Application::Current();
  const AdsManager* ads = AdsManager::instance();
  // Without an AdsManager there is no unit id to ask about, so the text says "not loaded" with 0
  // retries.
  const bool loaded = ads && app.services().ads.IsRewardedReady(ads->RewardedUnitID);
  const int retries = ads ? ads->rewardedADSRetryAttempts : 0;
  // 2 is neither stored answer, so a missing entry reaches the default case of ConsentAnswer and
  // reads "not answered".
  const int consent = app.prefs().GetInt(GDPRController::kConsentKey, 2);
  return std::string("Rewarded ad: ") + (loaded ? "loaded" : "not loaded") + "\nRetry attempts: " +
         std::to_string(retries) + "\nConsent: " + ConsentAnswer(consent);
}

// Only while the text differs: setting a text lays it out again.
void AdsDebugPanel::Refresh() {
  if (!StateText) return;
  if (std::string state = StateDescription(); state != StateText->text()) StateText->SetText(std::move(state));
}

}  // namespace tt
