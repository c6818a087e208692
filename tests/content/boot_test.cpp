/*
 * Tests start-up from the loading scene to Main, with the consent answer missing, given in the
 * window, stored beforehand, or given while another loader is still busy. The first three tests
 * run the registered scenes through Start; the last builds two small scenes of its own to control
 * how long loading takes. All step the world frame by frame and read the outcome from the active
 * scene, the stored preferences and the ads service.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "content/scenes.h"
#include "flow/game_manager.h"
#include "flow/loading_manager.h"
#include "services/ads_manager.h"
#include "services/game_services_fixture.h"
#include "services/gdpr_controller.h"

namespace tt {
namespace {

class Boot : public test::GameServicesTest {
 protected:
  void Start() {
    RegisterScenes(world);
    world.LoadSceneAsync(0);
  }
  bool InMain() { return world.activeScene().name() == "Main"; }
  GDPRController& Consent() { return *AdsManager::instance()->GDPRController; }
  // Polled from the first step on, when the ads manager may not exist yet, so null counts as
  // closed. Consent() has no such check and needs this to be true first.
  bool ConsentOpen() {
    AdsManager* ads = AdsManager::instance();
    return ads && ads->IsGdprOpen();
  }
};

TEST_F(Boot, WithoutAnAnswerTheGameWaitsAtTheConsentWindowWithTimeStopped) {
  Start();
  ASSERT_TRUE(StepUntil([&] { return ConsentOpen(); }));
  // Ten seconds' worth of frames at 60 a second, during which game time stands still.
  Step(600);
  EXPECT_FALSE(InMain());
  EXPECT_TRUE(ConsentOpen());
  EXPECT_EQ(world.time().timeScale(), 0);
  EXPECT_FALSE(RemoteConfig::DataFetched) << "its short wait runs on game time";
}

TEST_F(Boot, AnAnswerIsStoredAndLetsStartUpFinish) {
  Start();
  ASSERT_TRUE(StepUntil([&] { return ConsentOpen(); }));
  Consent().Agree();
  EXPECT_EQ(world.time().timeScale(), 1);
  // The default of 2 is neither answer, so a key that was never written fails the check.
  EXPECT_EQ(app.prefs().GetInt("ADSPersonalization", 2), 1);
  EXPECT_TRUE(services.ads.hasUserConsent());
  EXPECT_FALSE(services.ads.doNotSell());

  // The remote values follow 0.2 s after the answer, so the loaders finish first and load it.
  ASSERT_TRUE(StepUntilDone([&] { return InMain(); }));
  EXPECT_TRUE(RemoteConfig::DataFetched);
  EXPECT_EQ(GameManager::instance()->GameState(), GameState::Menu);
}

TEST_F(Boot, AStoredAnswerKeepsTheWindowClosedAndMainFollowsTheLoaders) {
  // 0 is the answer that Decline stores.
  app.prefs().SetInt("ADSPersonalization", 0);
  Start();
  ASSERT_TRUE(StepUntilDone([&] { return InMain(); }));
  EXPECT_FALSE(ConsentOpen());
  EXPECT_EQ(GameManager::instance()->GameState(), GameState::Menu);
  EXPECT_FALSE(services.ads.hasUserConsent()) << "a stored answer is not passed to the service again";
}

// A loader that reports after its own delay, like a slow network start.
class SlowLoader : public engine::Component, public ILoading {
 public:
  // Longer than the three seconds after which Main must load, so this loader cannot be what brings
  // it in.
  float seconds = 5;
  // The callback is moved into the routine's own parameter, which keeps it alive across the wait.
  void Load(std::function<void()> callback) override { StartRoutine(Report(std::move(callback))); }

 private:
  engine::Routine Report(std::function<void()> callback) {
    co_await engine::Seconds(seconds);
    callback();
  }
};

TEST_F(Boot, AnAnswerBeforeTheLastLoaderLoadsMainThreeSecondsAfterTheAnswer) {
  world.RegisterScene(0, "Loading", [](engine::World& w) {
    w.CreateGameObject("GameManager").AddComponent<GameManager>();
    engine::GameObject& ads = w.CreateGameObject("AdsManager");
    engine::GameObject& window = w.CreateGameObject("GDPRController", &ads.transform());
    ads.AddComponent<AdsManager>().GDPRController = window.AddComponent<GDPRController>();
    engine::GameObject& slow = w.CreateGameObject("SlowLoader");
    slow.AddComponent<SlowLoader>();
    w.CreateGameObject("LoadingManager").AddComponent<LoadingManager>().ToLoad = {ads, slow};
  });
  // An empty Main is enough, as only the time of its loading matters here.
  world.RegisterScene(1, "Main", [](engine::World&) {});
  world.LoadSceneAsync(0);
  ASSERT_TRUE(StepUntil([&] { return ConsentOpen(); }));
  Consent().Decline();
  const double answeredAt = world.time().time();
  EXPECT_EQ(app.prefs().GetInt("ADSPersonalization", 2), 0);
  EXPECT_TRUE(services.ads.doNotSell());

  ASSERT_TRUE(StepUntil([&] { return InMain(); }));
  // The tolerance is three frames at 60 a second.
  EXPECT_NEAR(world.time().time() - answeredAt, 3.0, 0.05);
  const std::int64_t loadedAt = world.time().frameCount();
  Step(60 * 5);  // the slow loader reports meanwhile; Main is not loaded again
  EXPECT_TRUE(InMain());
  EXPECT_EQ(world.time().frameCount() - loadedAt, 300);
  // This is what catches a second load: it would restart the clock part-way through the 300
  // frames, leaving well under 5 s.
  EXPECT_GE(world.time().timeSinceLevelLoad(), 4.9);
}

}  // namespace
}  // namespace tt
