#pragma once

#include <functional>
#include <string>

#include "flow/game_state.h"
#include "flow/loading.h"
#include "flow/singleton_behaviour.h"
#include "platform/core/routine.h"
#include "platform/services/ad_types.h"

namespace engine {
struct PushMessage;
}

namespace tt {

// Starts the outside services the game reports to: the analytics side (with its dependency
// check, whose success raises ServicesActive) and the attribution service; then reports the
// device's ids once and every rewarded ad's revenue. Kept across the change of scene.
class SDKManager : public SingletonBehaviour<SDKManager>, public ILoading {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // Calls back once the dependency check has completed, whatever its outcome.
  void Load(std::function<void()> callback) override;
  bool ServicesActive() const { return _servicesActive; }
  // The dependency check has completed, whatever its outcome.
  bool HasReported() const { return _reported; }

  // The ad service's revenue event for rewarded ads.
  static void OnRVAdRevenuePaid(const std::string& adUnitId, const engine::AdInfo& adInfo);

  // "india" for the region "IN", "china" for "CN", else empty: the service's default.
  static std::string AttributionUrlStrategy(std::string_view region);

  // The answer of the last banner request; always false, the game shows none.
  bool bannerShown() const { return _bannerShown; }

 private:
  void OnGameStateChange(GameState gameState, GameState previousGameState);
  void BannerCallback(bool shown);
  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const engine::PushMessage& message);
  engine::Routine WaitForServices();

  bool _servicesActive = false;
  bool _reported = false;
  bool _bannerShown = false;
};

}  // namespace tt
