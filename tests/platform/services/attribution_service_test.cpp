/*
 * Checks that AttributionService records its start, events and ad revenue as JSON lines, and that
 * the app token never reaches the log or the records in full. Start comes first: tracking before
 * it only logs a warning and writes nothing, and a second Start changes nothing. Each test builds
 * the service on a temporary data folder and reads attribution.jsonl back, parsed for its fields
 * or raw for text that must not be there.
 */
#include "platform/services/attribution_service.h"

#include <fstream>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "platform/log/log_capture.h"
#include "platform/services/service_test_support.h"
#include "platform/storage/temp_folder_fixture.h"

namespace engine {
namespace {

constexpr const char* kAppToken = "t7k2qx";

// Takes the environment as free text so that a test can also pass one that Start refuses.
AttributionConfig Config(std::string environment) {
  AttributionConfig config;
  config.appToken = kAppToken;
  config.environment = std::move(environment);
  return config;
}

class AttributionServiceTest : public TempFolderTest {
 protected:
  std::filesystem::path Folder() const { return temp_ / "data"; }
  std::vector<nlohmann::ordered_json> Records() const { return ReadRecords(Folder() / "attribution.jsonl"); }
  std::string RecordText() const {
    std::ostringstream text;
    // Copies the file unparsed. A missing file gives an empty string, in which no token would be
    // found, so first make sure that a record exists.
    text << std::ifstream(Folder() / "attribution.jsonl").rdbuf();
    return text.str();
  }
};

TEST_F(AttributionServiceTest, StartRecordsTheSessionWithTheAppTokenMasked) {
  AttributionService attribution{DataFolder(Folder())};
  // Opened before Start, so that every line Start logs is covered by the search for the token.
  LogCapture capture;
  attribution.Start(Config("sandbox"));
  const auto records = Records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]["kind"], "start");
  // Masking keeps the first two characters and replaces the other four: t7k2qx becomes t7****.
  EXPECT_EQ(records[0]["app_token"], "t7****");
  EXPECT_EQ(records[0]["environment"], "sandbox");
  EXPECT_EQ(records[0]["advertising_id"], attribution.AdvertisingId());
  EXPECT_EQ(records[0]["device_id"], attribution.DeviceId());
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "t7****"));
  for (const LogLine& line : capture.Lines()) EXPECT_EQ(line.text.find(kAppToken), std::string::npos) << line.text;
  // Searches the whole raw file, since a correct app_token field would not rule out the token
  // turning up in another one.
  EXPECT_EQ(RecordText().find(kAppToken), std::string::npos);
}

TEST_F(AttributionServiceTest, StartTakesOnlyTheTwoEnvironmentsAndOnlyOnce) {
  AttributionService attribution{DataFolder(Folder())};
  // The match is case-sensitive: "Production" throws and leaves the service unstarted, so the
  // Start with "production" below still counts as the first.
  EXPECT_THROW(attribution.Start(Config("Production")), std::invalid_argument);
  EXPECT_FALSE(attribution.started());
  attribution.Start(Config("production"));
  LogCapture capture;
  // A valid environment, so only the earlier Start can be the reason for the warning; the recorded
  // one stays "production".
  attribution.Start(Config("sandbox"));
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "already started"));
  ASSERT_EQ(Records().size(), 1u);
  EXPECT_EQ(Records()[0]["environment"], "production");
}

TEST_F(AttributionServiceTest, TracksEventsAndAdRevenueOnceStarted) {
  AttributionService attribution{DataFolder(Folder())};
  LogCapture capture;
  attribution.TrackEvent("lc4m8s");
  attribution.TrackAdRevenue("test_mediation", 0.01, "USD", "TestNetwork", "5f3a9c1e7b2d4086", "");
  EXPECT_FALSE(std::filesystem::exists(Folder() / "attribution.jsonl")) << "nothing is tracked before Start";
  // One warning for each of the two refused calls.
  EXPECT_EQ(capture.Lines().size(), 2u);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "not started"));

  attribution.Start(Config("sandbox"));
  attribution.TrackEvent("lc4m8s");
  attribution.TrackAdRevenue("test_mediation", 0.01, "USD", "TestNetwork", "5f3a9c1e7b2d4086", "level_end");
  // The value that is not a number leaves no record, so the three are the start, the event and the
  // first revenue.
  attribution.TrackAdRevenue("test_mediation", std::numeric_limits<double>::quiet_NaN(), "USD", "TestNetwork",
                             "5f3a9c1e7b2d4086", "");
  const auto records = Records();
  ASSERT_EQ(records.size(), 3u) << "the revenue that is not a number is dropped";
  EXPECT_EQ(records[1]["kind"], "event");
  EXPECT_EQ(records[1]["event_token"], "lc4m8s");
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "Attribution event lc4m8s"));
  const nlohmann::ordered_json revenue = {{"kind", "ad_revenue"},          {"source", "test_mediation"},
                                          {"revenue", 0.01},               {"currency", "USD"},
                                          {"network", "TestNetwork"},      {"ad_unit", "5f3a9c1e7b2d4086"},
                                          {"placement", "level_end"}};
  // The time differs from run to run and is taken out; comparing the rest as a whole also catches
  // a missing or an additional field.
  nlohmann::ordered_json tracked = records[2];
  tracked.erase("time");
  EXPECT_EQ(tracked, revenue);
}

TEST_F(AttributionServiceTest, IdsAreDistinctAndKeptAcrossRuns) {
  AttributionService first{DataFolder(Folder())};
  // Both services exist before an id is asked for, yet they must agree, since they share one
  // folder.
  AttributionService second{DataFolder(Folder())};
  EXPECT_NE(first.AdvertisingId(), first.DeviceId());
  EXPECT_EQ(second.AdvertisingId(), first.AdvertisingId());
  EXPECT_EQ(second.DeviceId(), first.DeviceId());
}

}  // namespace
}  // namespace engine
