/*
 * Brings up the analytics, push and attribution services and passes on what they report. Load
 * starts the dependency check and then the attribution service; the check's answer sets the flags
 * that ServicesActive and HasReported return, and WaitForServices, resting on the first of them,
 * logs the device ids. Apart from that, some game state changes trigger banner requests, and ad
 * revenue is forwarded to the attribution service.
 */
#include "services/sdk_manager.h"

#include "foundation/gameplay_configuration.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "platform/log/format.h"
#include "platform/log/log.h"
#include "platform/services/device_region.h"
#include "platform/services/services.h"
#include "services/ads_manager.h"

namespace tt {
namespace {

engine::Services& Services() { return engine::Application::Current().services(); }

// The attribution service's name for the ad mediation service in use.
constexpr std::string_view kMediationRevenueSource = "applovin_max_sdk";

}  // namespace

void SDKManager::Awake() { world().DontDestroyOnLoad(gameObject()); }

void SDKManager::OnEnable() {
  Messenger<GameState, GameState>::AddListener(Message::PostGameStateChange, this, &SDKManager::OnGameStateChange);
}

void SDKManager::OnDisable() {
  Messenger<GameState, GameState>::RemoveListener(Message::PostGameStateChange, this, &SDKManager::OnGameStateChange);
}

void SDKManager::Load(std::function<void()> callback) {
  // The check may answer after this component is gone, so the lambdas hold a Ref and test it
  // before touching members.
  const engine::Ref<SDKManager> self(this);
  Services().analytics.CheckDependencies([self, callback = std::move(callback)](bool available) {
    if (self) {
      if (available) {
        Services().push.OnTokenReceived([self](const std::string& token) {
          if (self) self->OnTokenReceived(token);
        });
        Services().push.OnMessageReceived([self](const engine::PushMessage& message) {
          if (self) self->OnMessageReceived(message);
        });
        self->_servicesActive = true;
        engine::log::Info("Analytics services are ready");
      } else {
        engine::log::Error("Could not resolve the analytics services' dependencies: unavailable");
      }
      self->_reported = true;
    }
    // Outside the test of self, so the loader goes on even if the manager is gone. When the
    // manager is there, its flags are already set by now.
    callback();
  });

  // Attribution is started without regard to the check's answer, so it runs even where analytics
  // is unavailable.
  engine::AttributionConfig config;
  config.appToken = Services().settings.GetString("attribution_app_token");
  config.environment = GameplayConfiguration::instance().IsProduction ? "production" : "sandbox";
  config.verboseLog = true;
  config.sendInBackground = true;
  config.launchDeferredDeeplink = true;
  config.urlStrategy = AttributionUrlStrategy(engine::DeviceRegion());
  Services().attribution.Start(config);

  StartRoutine(WaitForServices());
}

engine::Routine SDKManager::WaitForServices() {
  // After a failed check the flag stays false, so the routine keeps waiting here and no ids are
  // logged.
  co_await engine::Until([this] { return _servicesActive; });
  co_await engine::NextFrame();
  // The advertising id arrives at once on a desktop; the device id is read as it does.
  const std::string advertisingId = Services().attribution.AdvertisingId();
  Services().analytics.LogEvent("user_adid", {{"adjust_id", Services().attribution.DeviceId()},
                                              {"advertising_id", advertisingId}});
}

std::string SDKManager::AttributionUrlStrategy(std::string_view region) {
  if (region == "IN") return "india";
  if (region == "CN") return "china";
  return "";
}

// Uses no instance state, so it can serve as a plain callback. The revenue is passed on as US
// dollars.
void SDKManager::OnRVAdRevenuePaid(const std::string&, const engine::AdInfo& adInfo) {
  Services().attribution.TrackAdRevenue(kMediationRevenueSource, adInfo.revenue, "USD", adInfo.network,
                                        adInfo.adUnit, adInfo.placement);
}

void SDKManager::OnGameStateChange(GameState gameState, GameState) {
  // Banners are asked for in the menu and on the two end states; other states leave the last
  // answer alone.
  if (gameState != GameState::Menu && gameState != GameState::GameOverWin && gameState != GameState::GameOverLose) {
    return;
  }
  // Cleared before the request, so bannerShown does not keep the previous answer while a new one
  // is pending or when there is no AdsManager.
  _bannerShown = false;
  AdsManager* ads = AdsManager::instance();
  if (!ads) return;
  const engine::Ref<SDKManager> self(this);
  ads->OpenBannerAD([self](bool shown) {
    if (self) self->BannerCallback(shown);
  });
}

void SDKManager::BannerCallback(bool shown) {
  engine::log::Info(engine::Format("BannerCallback: {0}", shown ? "True" : "False"));
  _bannerShown = shown;
}

void SDKManager::OnTokenReceived(const std::string&) { engine::log::Info("Received a push registration token"); }

void SDKManager::OnMessageReceived(const engine::PushMessage& message) {
  engine::log::Info("Received a new message from: " + message.from);
}

}  // namespace tt
