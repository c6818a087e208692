/*
 * Runs the SDK manager's start-up in a game without scenes and reads its effects from the
 * attribution configuration, the two record files and the log. Whatever shapes the start-up, such
 * as the locale or a broken data folder, has to be in place before Start(), which steps the world
 * until the manager has called back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "foundation/gameplay_configuration.h"
#include "platform/log/log_capture.h"
#include "platform/scoped_env.h"
#include "services/game_services_fixture.h"
#include "services/sdk_manager.h"

namespace tt {
namespace {

class SDKManagerTest : public test::GameServicesTest {
 protected:
  // Starts the manager as the loader does; true once it has called back.
  bool Start() {
    bool called = false;
    sdk = &world.CreateGameObject("SDKManager").AddComponent<SDKManager>();
    sdk->Load([&called] { called = true; });
    // False when no callback came within the default 10 seconds, so callers wrap Start() in
    // ASSERT_TRUE.
    return StepUntilDone([&] { return called; });
  }
  // A file that was never written reads as empty text.
  std::string Analytics() const { return app.persistentData().ReadAll("analytics.jsonl").value_or(""); }

  SDKManager* sdk = nullptr;
};

TEST(AttributionUrlStrategy, FollowsTheDeviceRegion) {
  struct Case {
    const char* region;
    const char* strategy;
  };
  // The first element names its type so that the list's type can be deduced. AT and an empty
  // region both give an empty strategy.
  for (const Case& c : {Case{"IN", "india"}, {"CN", "china"}, {"AT", ""}, {"", ""}}) {
    EXPECT_EQ(SDKManager::AttributionUrlStrategy(c.region), c.strategy) << c.region;
  }
}

TEST_F(SDKManagerTest, StartsTheAttributionServiceWithTheDeviceRegionsSettings) {
  // The device region is read from the locale, here IN from hi_IN, which leads to the india
  // strategy expected below.
  engine::ScopedEnv locale("LC_ALL", "hi_IN.UTF-8");
  ASSERT_TRUE(Start());
  ASSERT_TRUE(services.attribution.config());
  const engine::AttributionConfig& config = *services.attribution.config();
  EXPECT_EQ(config.urlStrategy, "india");
  EXPECT_EQ(config.environment, "sandbox") << "the shipped tuning is not production";
  EXPECT_EQ(config.appToken, services.settings.GetString("attribution_app_token"));
  EXPECT_TRUE(config.verboseLog && config.sendInBackground && config.launchDeferredDeeplink);
}

TEST_F(SDKManagerTest, ASuccessfulCheckRaisesTheFlagAndReportsTheDeviceIdsOnce) {
  ASSERT_TRUE(Start());
  EXPECT_TRUE(sdk->ServicesActive());
  // Further frames give a second report the chance to appear, which the count of one below would
  // catch.
  Step(3);
  const std::string events = Analytics();
  // Each record is one line, so the number of line ends is the number of events.
  EXPECT_EQ(std::count(events.begin(), events.end(), '\n'), 1) << events;
  EXPECT_THAT(events, ::testing::HasSubstr(R"("event":"user_adid")"));
  EXPECT_THAT(events, ::testing::HasSubstr(services.attribution.AdvertisingId()));
  EXPECT_THAT(events, ::testing::HasSubstr(services.attribution.DeviceId()));
}

TEST_F(SDKManagerTest, AFailedCheckStillCallsBackButLeavesTheFlagDownAndSendsNoIds) {
  BreakDataFolder();
  engine::LogCapture log;
  ASSERT_TRUE(Start());
  EXPECT_FALSE(sdk->ServicesActive());
  EXPECT_TRUE(sdk->HasReported());
  // A second of game time, so that ids sent late would still be noticed.
  Step(60);
  EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "user_adid"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "dependencies"));
}

TEST_F(SDKManagerTest, RewardedAdRevenueIsReportedInDollarsWithTheAdsDetails) {
  ASSERT_TRUE(Start());
  SDKManager::OnRVAdRevenuePaid("ignored", {.network = "TestNetwork", .adUnit = "unit1", .revenue = 0.02, .placement = "p",
                                            .format = "REWARDED"});
  const std::string records = app.persistentData().ReadAll("attribution.jsonl").value_or("");
  EXPECT_THAT(records, ::testing::HasSubstr(R"("currency":"USD")"));
  EXPECT_THAT(records, ::testing::HasSubstr(R"("ad_unit":"unit1")"));
  EXPECT_THAT(records, ::testing::HasSubstr(R"("network":"TestNetwork")"));
  EXPECT_THAT(records, ::testing::HasSubstr(R"("revenue":0.02)"));
}

}  // namespace
}  // namespace tt
