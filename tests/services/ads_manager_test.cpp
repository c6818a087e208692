/*
 * Drives the ads manager against a simulated ad network and checks which callbacks reach the
 * caller, and in what order. The base fixture builds the manager and feeds it remote values; small
 * subclasses differ only in how the network answers. Tests that show a rewarded ad first raise the
 * player's level, then wait until an ad is ready, request it and step the world until the
 * callbacks have been recorded. The remaining tests cover the consent window's hold on time and
 * the timing of load retries.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "flow/game_manager.h"
#include "foundation/ads_display_settings_so.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "platform/log/log_capture.h"
#include "services/ads_manager.h"
#include "services/game_services_fixture.h"
#include "services/gdpr_controller.h"

namespace tt {
namespace {

using ::testing::ElementsAre;

// The ads manager with its consent window, after the remote values have arrived, on a test
// network answering as `fill` says.
class AdsManagerTest : public test::GameServicesTest {
 protected:
  // The order matters: the personalization choice is stored before Load, and the defaults are set
  // before the broadcast that announces them.
  explicit AdsManagerTest(engine::AdFill fill = engine::AdFill::Fill) : GameServicesTest({.remoteConfigSource = "", .adFill = fill}) {
    world.CreateGameObject("GameManager").AddComponent<GameManager>().Load([] {});
    engine::GameObject& object = world.CreateGameObject("AdsManager");
    ads = &object.AddComponent<AdsManager>();
    ads->GDPRController = world.CreateGameObject("GDPRController", &object.transform()).AddComponent<GDPRController>();
    app.prefs().SetInt("ADSPersonalization", 1);
    ads->Load([] {});
    services.remoteConfig.SetDefaults({{"rvAndroid", std::string("0123456789abcdef")}});
    Messenger<>::Broadcast(Message::RemoteConfigsLoaded);
  }

  // Shows an ad and records the callbacks in the order they come.
  void Request(std::vector<std::string>& calls, const char* who = "") {
    // The vector is captured by reference and has to outlive the ad; the label is kept as a bare
    // pointer, so pass a string literal.
    ads->OpenRewardedAD([&calls, who](bool opened) { calls.push_back(std::string(who) + (opened ? "opened" : "not opened")); },
                        [&calls, who](int amount) { calls.push_back(std::string(who) + "rewarded " + std::to_string(amount)); },
                        [&calls, who] { calls.push_back(std::string(who) + "closed"); });
  }
  // Gives the ad up to 5 seconds to load. The level must be raised beforehand, since at level 0
  // the answer stays false however long it waits.
  bool Ready() { return StepUntil([&] { return ads->IsRewardedADReady(); }, 5); }

  AdsManager* ads = nullptr;
};

TEST_F(AdsManagerTest, ALevelBelowTheMinimumOrNoAdAnswersNotOpenedWithAWarning) {
  // Guards the premise: with a minimum of 0 the starting level would already be allowed.
  ASSERT_GE(AdsDisplaySettingsSO::instance().RewardedAdsMinimalLevel, 1);
  Step(60);
  EXPECT_FALSE(ads->IsRewardedADReady()) << "level 0 is below the minimal level";
  engine::LogCapture log;
  std::vector<std::string> calls;
  Request(calls);
  EXPECT_THAT(calls, ElementsAre("not opened"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Rewarded Ad is not ready!"));
}

// The list holds no "opened", so the first callback is not used to announce an ad that does play.
TEST_F(AdsManagerTest, AWatchedAdRewardsThenCloses) {
  GameManager::instance()->Progress.Level = 1;
  ASSERT_TRUE(Ready());
  std::vector<std::string> calls;
  Request(calls);
  ASSERT_TRUE(StepUntil([&] { return !calls.empty() && calls.back() == "closed"; }, 10));
  EXPECT_THAT(calls, ElementsAre("rewarded " + std::to_string(AdsDisplaySettingsSO::instance().GameplayCoinsReward), "closed"));
  EXPECT_TRUE(Ready()) << "the next ad is loaded after the hidden event";
}

// The second request is refused, yet its callbacks replace the first ones: the first caller hears
// nothing more, and the reward of the ad already playing goes to the second.
TEST_F(AdsManagerTest, ASecondRequestTakesOverTheCallbacksOfTheAdOnScreen) {
  GameManager::instance()->Progress.Level = 1;
  ASSERT_TRUE(Ready());
  std::vector<std::string> calls;
  Request(calls, "first ");
  Step();
  Request(calls, "second ");  // no ad is ready while one plays
  ASSERT_TRUE(StepUntil([&] { return calls.size() >= 3; }, 10));
  EXPECT_THAT(calls, ElementsAre("second not opened", "second rewarded 25", "second closed"));
}

TEST_F(AdsManagerTest, InterstitialsAndBannersAnswerNotShownAtOnce) {
  std::vector<std::string> calls;
  ads->OpenInterstitialAD([&](bool shown) { calls.push_back(shown ? "shown" : "not shown"); }, [&] { calls.push_back("closed"); });
  ads->OpenBannerAD([&](bool shown) { calls.push_back(shown ? "banner" : "no banner"); });
  EXPECT_THAT(calls, ElementsAre("not shown", "no banner"));
  // Runs on for 120 steps to show that neither the close callback nor a second answer comes later.
  Step(120);
  EXPECT_EQ(calls.size(), 2u);
}

// Starts from 0.5 to show that closing sets 1 and does not bring back the earlier scale.
TEST_F(AdsManagerTest, ClosingTheConsentWindowSetsTheTimeScaleToOne) {
  world.time().SetTimeScale(0.5f);
  ads->OpenGDPRPanel();
  EXPECT_TRUE(ads->IsGdprOpen());
  EXPECT_EQ(world.time().timeScale(), 0);
  ads->GDPRController->OpenWindow(false);
  EXPECT_EQ(world.time().timeScale(), 1);
}

class DismissedAds : public AdsManagerTest {
 protected:
  // TEST_F builds the fixture without arguments, so each network behaviour needs a subclass that
  // passes its own value.
  DismissedAds() : AdsManagerTest(engine::AdFill::Dismiss) {}
};

TEST_F(DismissedAds, AnAdClosedEarlyOnlyCloses) {
  GameManager::instance()->Progress.Level = 1;
  ASSERT_TRUE(Ready());
  std::vector<std::string> calls;
  Request(calls);
  ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }, 10));
  // Steps on after the first callback, so that a reward arriving late would be seen.
  Step(60);
  EXPECT_THAT(calls, ElementsAre("closed"));
}

class FailingAds : public AdsManagerTest {
 protected:
  FailingAds() : AdsManagerTest(engine::AdFill::Fail) {}
};

// The load itself succeeds, which is why Ready holds before the request; the failure comes when
// the ad is to be shown.
TEST_F(FailingAds, AnAdThatCannotShowAnswersNotOpenedAndAnotherIsLoaded) {
  GameManager::instance()->Progress.Level = 1;
  ASSERT_TRUE(Ready());
  std::vector<std::string> calls;
  Request(calls);
  ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }, 10));
  EXPECT_THAT(calls, ElementsAre("not opened"));
  EXPECT_TRUE(Ready());
}

class UnfilledAds : public AdsManagerTest {
 protected:
  UnfilledAds() : AdsManagerTest(engine::AdFill::NoFill) {}
};

TEST_F(UnfilledAds, FailedLoadsAreRetriedAfterADoublingDelayCappedAt64Seconds) {
  std::vector<double> failures;
  services.ads.OnRewardedLoadFailed().Add([&](const std::string&, engine::AdError) { failures.push_back(world.time().time()); });
  // Nine failures give the eight gaps checked below. They take 254 s of waiting and 9 x 0.5 s of
  // attempts, 258.5 s in all, which fits in the limit of 400.
  ASSERT_TRUE(StepUntil([&] { return failures.size() == 9; }, 400));
  // Each attempt takes the network's 0.5 s to fail, then waits 2^min(6, failures) s.
  const double waits[] = {2, 4, 8, 16, 32, 64, 64, 64};
  // The first gap is 2 + 0.5 = 2.5 s. After the seventh failure min(6, 7) keeps the wait at 64 s.
  for (size_t i = 0; i < std::size(waits); ++i) {
    EXPECT_NEAR(failures[i + 1] - failures[i], waits[i] + 0.5, 0.05) << "after failure " << i + 1;
  }
  // The counter itself is not capped, only the delay worked out from it.
  EXPECT_EQ(ads->rewardedADSRetryAttempts, 9);
}

TEST_F(AdsManagerTest, ASuccessfulLoadResetsTheRetryCount) {
  ads->rewardedADSRetryAttempts = 5;
  // Asks the network directly, because the manager's own answer also depends on the level, which
  // is still 0 here.
  ASSERT_TRUE(StepUntil([&] { return services.ads.IsRewardedReady(ads->RewardedUnitID); }, 5));
  EXPECT_EQ(ads->rewardedADSRetryAttempts, 0);
}

}  // namespace
}  // namespace tt
