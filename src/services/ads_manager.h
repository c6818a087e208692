#pragma once

#include <functional>
#include <string>

#include "flow/loading.h"
#include "flow/singleton_behaviour.h"
#include "platform/core/ref.h"

namespace tt {

class GDPRController;

// The game's gateway to the ad mediation service: starts it during boot, keeps one rewarded ad
// loaded (retrying with a growing delay), shows it when a screen asks and answers through the
// three callbacks of the pending request. Kept across the change of scene.
class AdsManager : public SingletonBehaviour<AdsManager>, public ILoading {
 public:
  engine::Ref<tt::GDPRController> GDPRController;  // the consent window, set by the scene
  std::string RewardedUnitID;                       // empty until the remote values arrive
  int rewardedADSRetryAttempts = 0;                 // failed loads since the last good one
  // The pending request; a new request replaces them, and they are kept after use.
  std::function<void(bool)> RewardedAdDisplayed;
  std::function<void(int)> RewardedAdEndSucces;
  std::function<void()> RewardedAdClosed;

  void Awake() override;
  void OnDestroy() override;

  // Starts the service and calls back at once: boot does not wait for it.
  void Load(std::function<void()> callback) override;
  // Loads the game scene now, or after `delay` seconds of game time, unless it is active by then.
  void StartGame(float delay);
  bool IsGdprOpen() const;
  bool IsRewardedADReady() const;
  // opened(false) when no ad can be shown; rewarded(amount) when earned; closed() when a shown
  // ad is dismissed.
  void OpenRewardedAD(std::function<void(bool)> opened, std::function<void(int)> rewarded,
                      std::function<void()> closed);
  // The game shows no interruption ads: both answer opened(false) before returning.
  void OpenInterstitialAD(const std::function<void(bool)>& opened, const std::function<void()>& closed);
  void OpenBannerAD(const std::function<void(bool)>& opened);
  void OpenGDPRPanel();

 private:
  void OnSdkInitialized();
  void SetupAds();
  void LoadRewardedAd();
  void OnRewardedLoaded();
  void OnRewardedLoadFailed();
  void OnRewardedDisplayFailed();
  void OnRewardReceived();
  void OnRewardedHidden();
  void StartGameNow();

  bool _rvInitialized = false;
  bool _listening = false;
};

}  // namespace tt
