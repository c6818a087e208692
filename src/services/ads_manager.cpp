/*
 * Connects the ad service's events to the game in two stages. Load starts the service, whose
 * completion opens the consent window; separately, the remote values' message runs SetupAds, which
 * hooks up the rewarded events and requests the first ad. From then on a load is requested again
 * after each ad is hidden, fails to display or fails to load. OpenRewardedAD stores the caller's
 * callbacks, and the event handlers answer through them later.
 */
#include "services/ads_manager.h"

#include <algorithm>
#include <cmath>

#include "flow/game_manager.h"
#include "flow/remote_config.h"
#include "foundation/ads_display_settings_so.h"
#include "foundation/component_extensions.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "platform/log/log.h"
#include "platform/services/services.h"
#include "services/gdpr_controller.h"
#include "services/sdk_manager.h"

namespace tt {
namespace {

engine::Services& Services() { return engine::Application::Current().services(); }

}  // namespace

void AdsManager::Awake() {
  // A second instance, such as one from a reloaded scene, destroys itself before it subscribes, so
  // _listening stays false and its OnDestroy removes nothing.
  AdsManager* existing = instance();
  if (existing && existing != this) {
    world().Destroy(gameObject());
    return;
  }
  world().DontDestroyOnLoad(gameObject());
  Messenger<>::AddListener(Message::RemoteConfigsLoaded, this, &AdsManager::SetupAds);
  _listening = true;
}

void AdsManager::OnDestroy() {
  if (_listening) Messenger<>::RemoveListener(Message::RemoteConfigsLoaded, this, &AdsManager::SetupAds);
}

void AdsManager::Load(std::function<void()> callback) {
  engine::AdNetwork& ads = Services().ads;
  const engine::Ref<AdsManager> self(this);
  // Added before Initialize so that the completion event cannot be missed. The handler holds a Ref
  // and tests it, since the event may fire after this object is gone.
  ads.OnInitialized().Add([self] {
    if (self) self->OnSdkInitialized();
  });
  ads.SetSdkKey(Services().settings.GetString("ad_service_key"));
  ads.SetUserId(Services().analytics.AppInstanceId());
  ads.SetVerboseLogging(true);
  ads.Initialize();
  const AdsDisplaySettingsSO& settings = AdsDisplaySettingsSO::instance();
  if (settings.DevModeEnable) ads.SetTestDeviceIds(Services().settings.GetStringList("test_device_ids"));
  callback();
}

void AdsManager::OnSdkInitialized() {
  // The default of 2 stands for no stored answer: the window gets true unless 0 or 1 was saved.
  const int answer = engine::Application::Current().prefs().GetInt(tt::GDPRController::kConsentKey, 2);
  GDPRController->OpenWindow(answer != 1 && answer != 0);
}

void AdsManager::SetupAds() {
  // Read before the early return, so the unit id is filled in even when rewarded ads are switched
  // off.
  RewardedUnitID = RemoteConfig::GetString(RemoteConfig::AndroidRvId);
  if (!AdsDisplaySettingsSO::instance().RVAdsEnabled) return;
  _rvInitialized = true;
  engine::AdNetwork& ads = Services().ads;
  const engine::Ref<AdsManager> self(this);
  // Wraps a member function as an event handler. The generic lambda accepts and drops whatever
  // arguments an event passes, so one wrapper fits events of different signatures, and the Ref
  // test skips the call once this object is destroyed.
  auto call = [self](void (AdsManager::*handler)()) {
    return [self, handler](auto&&...) {
      if (self) (self.Get()->*handler)();
    };
  };
  ads.OnRewardedLoaded().Add(call(&AdsManager::OnRewardedLoaded));
  ads.OnRewardedLoadFailed().Add(call(&AdsManager::OnRewardedLoadFailed));
  ads.OnRewardedHidden().Add(call(&AdsManager::OnRewardedHidden));
  ads.OnRewardedDisplayFailed().Add(call(&AdsManager::OnRewardedDisplayFailed));
  ads.OnRewardReceived().Add(call(&AdsManager::OnRewardReceived));
  ads.OnRevenuePaid().Add(&SDKManager::OnRVAdRevenuePaid);
  LoadRewardedAd();
  engine::log::Info("InitializeRewardedAds");
}

void AdsManager::LoadRewardedAd() { Services().ads.LoadRewarded(RewardedUnitID); }

void AdsManager::OnRewardedLoaded() { rewardedADSRetryAttempts = 0; }

void AdsManager::OnRewardedLoadFailed() {
  rewardedADSRetryAttempts += 1;
  // The wait doubles with each failure in a row and stops growing at the sixth: 2 s after the
  // first, 8 s after the third, 64 s from the sixth on. A successful load resets the count.
  const float delay = std::pow(2.0f, static_cast<float>(std::min(6, rewardedADSRetryAttempts)));
  ComponentExtensions::Invoke(*this, [this] { LoadRewardedAd(); }, delay);
}

void AdsManager::OnRewardedDisplayFailed() {
  if (RewardedAdDisplayed) RewardedAdDisplayed(false);
  LoadRewardedAd();
}

void AdsManager::OnRewardReceived() {
  // The amount comes from the display settings, not from the ad event, whose arguments the wrapper
  // drops.
  if (RewardedAdEndSucces) RewardedAdEndSucces(AdsDisplaySettingsSO::instance().GameplayCoinsReward);
}

void AdsManager::OnRewardedHidden() {
  // The next ad is requested before the caller hears of the closing.
  LoadRewardedAd();
  if (RewardedAdClosed) RewardedAdClosed();
}

bool AdsManager::IsRewardedADReady() const {
  const AdsDisplaySettingsSO& settings = AdsDisplaySettingsSO::instance();
  // False until SetupAds has run with rewarded ads enabled, and below the minimal level even if an
  // ad is loaded.
  return Services().ads.IsRewardedReady(RewardedUnitID) && _rvInitialized &&
         GameManager::instance()->Progress.Level >= settings.RewardedAdsMinimalLevel && settings.RVAdsEnabled;
}

void AdsManager::OpenRewardedAD(std::function<void(bool)> opened, std::function<void(int)> rewarded,
                                std::function<void()> closed) {
  // Stored before showing because the ad's events answer through these members. When no ad is
  // ready, only the first is called and the other two simply stay stored.
  RewardedAdDisplayed = std::move(opened);
  RewardedAdEndSucces = std::move(rewarded);
  RewardedAdClosed = std::move(closed);
  if (IsRewardedADReady()) {
    Services().ads.ShowRewarded(RewardedUnitID);
    return;
  }
  engine::log::Warning("Rewarded Ad is not ready!");
  if (RewardedAdDisplayed) RewardedAdDisplayed(false);
}

void AdsManager::OpenInterstitialAD(const std::function<void(bool)>& opened, const std::function<void()>&) {
  opened(false);
}

void AdsManager::OpenBannerAD(const std::function<void(bool)>& opened) { opened(false); }

void AdsManager::StartGame(float delay) {
  // Zero starts within this call; any other delay goes through Invoke, and StartGameNow checks the
  // active scene only when it runs.
  if (delay != 0) {
    ComponentExtensions::Invoke(*this, [this] { StartGameNow(); }, delay);
  } else {
    StartGameNow();
  }
}

void AdsManager::StartGameNow() {
  if (world().activeScene().buildIndex() != 1) world().LoadSceneAsync(1);
}

bool AdsManager::IsGdprOpen() const { return GDPRController && GDPRController->IsOpen(); }

void AdsManager::OpenGDPRPanel() { GDPRController->OpenWindow(true); }

}  // namespace tt
