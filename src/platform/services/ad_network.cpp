/*
 * Simulates a rewarded-ad network with timers on the world's real time. Calls change the state at
 * once, but listeners hear of it later: Schedule queues each event and the input-phase hook
 * delivers those that are due. Initialize comes first, then a unit is loaded, shown and closed,
 * and a showing uses up its load. The fill mode decides whether loads or displays fail and when
 * the simulated player closes the ad.
 */
#include "platform/services/ad_network.h"

#include <algorithm>
#include <utility>

#include "platform/core/world.h"
#include "platform/log/format.h"
#include "platform/log/log.h"

namespace engine {
namespace {

// Seconds of real time.
constexpr double kInitializeSeconds = 0.1;
constexpr double kLoadSeconds = 0.5;
// How long the simulated player takes to press the close button once it turns active.
constexpr double kPlayerReactionSeconds = 0.5;

constexpr double kTestRevenue = 0.01;

}  // namespace

AdNetwork::AdNetwork(World& world, AdFill fill, double adSeconds)
    : world_(world), fill_(fill), adSeconds_(adSeconds) {
  hook_ = world_.hooks().Add(FramePhase::Input, [this] { OnFrame(); });
}

AdNetwork::~AdNetwork() { world_.hooks().Remove(hook_); }

void AdNetwork::SetSdkKey(std::string key) { sdkKey_ = std::move(key); }
void AdNetwork::SetUserId(std::string id) { userId_ = std::move(id); }
void AdNetwork::SetVerboseLogging(bool verbose) { verbose_ = verbose; }
void AdNetwork::SetTestDeviceIds(std::vector<std::string> ids) { testDeviceIds_ = std::move(ids); }
void AdNetwork::SetHasUserConsent(bool consent) { hasUserConsent_ = consent; }
void AdNetwork::SetDoNotSell(bool doNotSell) { doNotSell_ = doNotSell; }

void AdNetwork::Initialize() {
  if (sdkKey_.empty()) {
    log::Error("Ad network: no SDK key set; not initializing");
    return;
  }
  // The state leaves NotStarted at once, so a second call is refused even while the first is still
  // running.
  if (init_ != InitState::NotStarted) {
    log::Warning("Ad network: already initialized");
    return;
  }
  init_ = InitState::Running;
  Schedule(kInitializeSeconds, "initialized", [this] {
    init_ = InitState::Done;
    initialized_.Invoke();
  });
}

void AdNetwork::LoadRewarded(const std::string& unitId) {
  // A load made while initialization is still running is accepted; at 0.5 seconds against 0.1 it
  // finishes after it.
  if (init_ == InitState::NotStarted) {
    log::Warning("Ad network: rewarded load of " + unitId + " before Initialize");
    Schedule(0, "rewarded load failed " + unitId, [this, unitId] {
      rewardedLoadFailed_.Invoke(unitId, AdError::NotInitialized);
    });
    return;
  }
  // Nothing is added for a unit already loading or ready, so a repeated load is dropped and raises
  // no event of its own.
  if (!units_.try_emplace(unitId, UnitState::Loading).second) return;
  Schedule(kLoadSeconds, "rewarded load done " + unitId, [this, unitId] {
    if (fill_ == AdFill::NoFill) {
      // The entry goes before the listeners run, so one of them can load the same unit again
      // straight away.
      units_.erase(unitId);
      rewardedLoadFailed_.Invoke(unitId, AdError::NoFill);
    } else {
      units_[unitId] = UnitState::Ready;
      rewardedLoaded_.Invoke(unitId);
    }
  });
}

bool AdNetwork::IsRewardedReady(const std::string& unitId) const {
  const auto found = units_.find(unitId);
  return found != units_.end() && found->second == UnitState::Ready;
}

void AdNetwork::ShowRewarded(const std::string& unitId) {
  // This lambda runs only within the call and can hold the id by reference; the scheduled one runs
  // later and needs its own copy.
  const auto failDisplay = [this, &unitId](AdError error) {
    Schedule(0, Format("rewarded display failed {0} {1}", unitId, AdErrorName(error)),
             [this, unitId, error] { rewardedDisplayFailed_.Invoke(unitId, error); });
  };
  if (showing_) return failDisplay(AdError::AlreadyShowing);
  if (!IsRewardedReady(unitId)) return failDisplay(AdError::NotReady);
  // The load is used up before the display can fail, so after DisplayFailed the unit has to be
  // loaded again.
  units_.erase(unitId);
  if (fill_ == AdFill::Fail) return failDisplay(AdError::DisplayFailed);

  showing_ = Showing{unitId, Now()};
  // Both events are due at once; being queued first, the display is reported before the revenue.
  Schedule(0, "rewarded displayed " + unitId, [this, unitId] { rewardedDisplayed_.Invoke(unitId); });
  Schedule(0, "revenue paid " + unitId, [this, unitId] {
    revenuePaid_.Invoke(unitId, AdInfo{"TestNetwork", unitId, kTestRevenue, "", "REWARDED"});
  });
}

double AdNetwork::CountdownRemaining() const {
  if (!showing_) return 0;
  // With 5 second ads, 3 seconds in leaves 2. Past the end the result is held at exactly 0, which
  // Close relies on for its comparison.
  return std::max(0.0, showing_->startTime + adSeconds_ - Now());
}

bool AdNetwork::Close() {
  if (!showing_) return false;
  const std::string unitId = showing_->unitId;
  // Must be worked out before the reset: with nothing showing the countdown is 0, and every early
  // close would then earn the reward. The unit id is copied out first for the same reason, as the
  // reset destroys it.
  const bool earned = CountdownRemaining() == 0;
  showing_.reset();
  if (earned) {
    // Queued ahead of the hidden event, so listeners learn of the reward before the ad is gone.
    Schedule(0, "reward received " + unitId, [this, unitId] { rewardReceived_.Invoke(unitId); });
  }
  Schedule(0, "rewarded hidden " + unitId, [this, unitId] { rewardedHidden_.Invoke(unitId); });
  return true;
}

void AdNetwork::ShowMediationDebugger() const {
  log::Info(Format("Mediation debugger: TestNetwork, mode {0}, {1}, {2} rewarded unit(s) loaded or loading",
                   AdFillName(fill_), isInitialized() ? "initialized" : "not initialized", units_.size()));
}

double AdNetwork::Now() const { return world_.time().realtimeSinceStartup(); }

void AdNetwork::Schedule(double delaySeconds, std::string description, std::function<void()> deliver) {
  pending_.push_back(Pending{Now() + delaySeconds, nextOrder_++, std::move(description), std::move(deliver)});
}

void AdNetwork::OnFrame() {
  // The player acts first, so that the events of a close made here are already due when the
  // deliveries run in this same frame.
  SimulatePlayer();
  DeliverDue();
}

void AdNetwork::SimulatePlayer() {
  if (!showing_) return;
  const double played = Now() - showing_->startTime;
  // For an ad of 5 seconds, Fill closes at 5.5, with the reward earned, and Dismiss at 2.5,
  // without it. With a person at the screen, Fill never closes by itself and waits for a call to
  // Close.
  if (fill_ == AdFill::Fill && !personAtScreen_ && played >= adSeconds_ + kPlayerReactionSeconds) Close();
  if (fill_ == AdFill::Dismiss && played >= adSeconds_ / 2) Close();
}

void AdNetwork::DeliverDue() {
  if (pending_.empty()) return;
  // Taken out before any runs: what the deliveries schedule waits for the next frame, so a
  // listener that reloads or shows again cannot keep this loop going.
  const double now = Now();
  std::vector<Pending> due;
  std::vector<Pending> later;
  for (Pending& pending : pending_) {
    (pending.dueTime <= now ? due : later).push_back(std::move(pending));
  }
  pending_ = std::move(later);
  // Ordered by due time, not by when they were scheduled: an event due at 0.1 seconds goes before
  // a load queued earlier and due at 0.5. The order number settles ties, since std::sort may swap
  // equal entries.
  std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
    return a.dueTime != b.dueTime ? a.dueTime < b.dueTime : a.order < b.order;
  });
  for (Pending& pending : due) {
    if (verbose_) log::Info("Ad network: " + pending.description);
    pending.deliver();
  }
}

}  // namespace engine
