#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/frame_hooks.h"
#include "platform/services/ad_types.h"
#include "platform/services/event_list.h"

namespace engine {

class World;

// The built-in test network of the ad mediation service, rewarded ads only. Every event reaches
// its listeners from a frame hook at the start of a frame, never from inside the call that
// caused it. Delays run on the world's real clock, so ads play while the game's time scale is 0.
// Main thread only.
//
// A shown ad plays for `adSeconds` before closing it earns the reward. The simulated player
// presses close 0.5 s after that (Fill: reward, then hidden) or halfway through the countdown
// (Dismiss: hidden only); a UI or a bot may close it first with Close(). With a person at the
// screen, a Fill ad stays until Close(); Dismiss still closes early, as a player skipping would.
class AdNetwork {
 public:
  using Event = EventList<>;
  using UnitEvent = EventList<const std::string&>;
  using UnitErrorEvent = EventList<const std::string&, AdError>;
  using RevenueEvent = EventList<const std::string&, const AdInfo&>;

  // The world must outlive the network.
  AdNetwork(World& world, AdFill fill, double adSeconds = 3.0);
  ~AdNetwork();
  AdNetwork(const AdNetwork&) = delete;
  AdNetwork& operator=(const AdNetwork&) = delete;

  // Set before Initialize. The key is a deployment setting and is never logged.
  void SetSdkKey(std::string key);
  void SetUserId(std::string id);
  // Logs every event as an info line.
  void SetVerboseLogging(bool verbose);
  void SetTestDeviceIds(std::vector<std::string> ids);
  // Off by default: the simulated player closes every Fill ad.
  void SetPersonAtScreen(bool person) { personAtScreen_ = person; }
  void SetHasUserConsent(bool consent);
  void SetDoNotSell(bool doNotSell);

  const std::string& userId() const { return userId_; }
  const std::vector<std::string>& testDeviceIds() const { return testDeviceIds_; }
  bool hasUserConsent() const { return hasUserConsent_; }
  bool doNotSell() const { return doNotSell_; }

  // OnInitialized follows after 0.1 s. Without an SDK key it logs an error and does nothing.
  void Initialize();
  bool isInitialized() const { return init_ == InitState::Done; }

  // OnRewardedLoaded or OnRewardedLoadFailed follows after 0.5 s; loads may start before
  // OnInitialized. A unit already loading or ready is left as it is.
  void LoadRewarded(const std::string& unitId);
  bool IsRewardedReady(const std::string& unitId) const;
  // Takes the loaded ad (it is not ready again until loaded again) and puts it on screen:
  // OnRewardedDisplayed and OnRevenuePaid follow. OnRewardedDisplayFailed instead when the unit
  // is not ready, another ad shows, or in Fail mode.
  void ShowRewarded(const std::string& unitId);

  // For a UI that draws the playing ad with its countdown and close button.
  bool IsShowing() const { return showing_.has_value(); }
  // Seconds of real time until closing earns the reward; 0 when no ad shows.
  double CountdownRemaining() const;
  double adSeconds() const { return adSeconds_; }
  // Closes the playing ad: with the reward once the countdown is over, without it before.
  // OnRewardReceived (if earned) and OnRewardedHidden follow. False when no ad shows.
  bool Close();

  void ShowMediationDebugger() const;

  Event& OnInitialized() { return initialized_; }
  UnitEvent& OnRewardedLoaded() { return rewardedLoaded_; }
  UnitErrorEvent& OnRewardedLoadFailed() { return rewardedLoadFailed_; }
  UnitEvent& OnRewardedDisplayed() { return rewardedDisplayed_; }
  UnitErrorEvent& OnRewardedDisplayFailed() { return rewardedDisplayFailed_; }
  RevenueEvent& OnRevenuePaid() { return revenuePaid_; }
  UnitEvent& OnRewardReceived() { return rewardReceived_; }
  UnitEvent& OnRewardedHidden() { return rewardedHidden_; }

 private:
  enum class InitState { NotStarted, Running, Done };
  enum class UnitState { Loading, Ready };
  struct Showing {
    std::string unitId;
    double startTime;
  };
  struct Pending {
    double dueTime;
    std::uint64_t order;
    std::string description;
    std::function<void()> deliver;
  };

  double Now() const;
  void Schedule(double delaySeconds, std::string description, std::function<void()> deliver);
  void OnFrame();
  void SimulatePlayer();
  void DeliverDue();

  World& world_;
  AdFill fill_;
  double adSeconds_;
  HookId hook_;

  std::string sdkKey_;
  std::string userId_;
  std::vector<std::string> testDeviceIds_;
  bool verbose_ = false;
  bool personAtScreen_ = false;
  bool hasUserConsent_ = false;
  bool doNotSell_ = false;

  InitState init_ = InitState::NotStarted;
  std::map<std::string, UnitState, std::less<>> units_;
  std::optional<Showing> showing_;
  std::vector<Pending> pending_;
  std::uint64_t nextOrder_ = 0;

  Event initialized_{"OnInitialized"};
  UnitEvent rewardedLoaded_{"OnRewardedLoaded"};
  UnitErrorEvent rewardedLoadFailed_{"OnRewardedLoadFailed"};
  UnitEvent rewardedDisplayed_{"OnRewardedDisplayed"};
  UnitErrorEvent rewardedDisplayFailed_{"OnRewardedDisplayFailed"};
  RevenueEvent revenuePaid_{"OnRevenuePaid"};
  UnitEvent rewardReceived_{"OnRewardReceived"};
  UnitEvent rewardedHidden_{"OnRewardedHidden"};
};

}  // namespace engine
