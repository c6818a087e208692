/*
 * Runs the remote config service against a local HTTP server in the same process. A test sets what
 * a path answers, lets the service fetch it, and then activates the result before reading values.
 * The server's request counter shows whether a fetch went to the network or was met from the
 * stored copy. Short timeouts bound the cases in which the server never answers.
 */
#include <chrono>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "local_http_server.h"
#include "platform/log/log_capture.h"
#include "platform/services/remote_config_service.h"
#include "remote_config_fixture.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kOneMiB = 1024 * 1024;

// Short timeouts keep the unanswered-request cases fast.
constexpr HttpGetLimits kTestLimits{200ms, 200ms, kOneMiB};

// A JSON object of exactly `size` bytes.
std::string DocumentOfSize(std::size_t size) {
  std::string document = R"({"lives": 5})";
  // The base text is 12 bytes, so a size of 1048576 inserts 1048564 spaces after the brace, where
  // JSON ignores them. A size below 12 would wrap the unsigned subtraction.
  document.insert(1, size - document.size(), ' ');
  return document;
}

class RemoteConfigHttpTest : public RemoteConfigTest {
 protected:
  void SetUp() override {
    RemoteConfigTest::SetUp();
    ASSERT_TRUE(server_.running());
  }

  // A fixture member outlives the services, which are locals of the test bodies, so a download
  // still running in a destructor has its server.
  LocalHttpServer server_;
};

TEST_F(RemoteConfigHttpTest, ServedValuesAreFetchedAndActivated) {
  server_.ServeBody("/config.json", R"({"lives": 5, "ads": true, "ratio": 0.5})");
  // The server looks routes up by path without the query, so this still reaches "/config.json".
  RemoteConfigService service(*folder_, server_.Url("/config.json?key=secret"), mainThread_, kTestLimits);
  ASSERT_TRUE(FetchNow(service));
  ActivateNow(service);
  EXPECT_EQ(service.GetInt64("lives"), 5);
  EXPECT_EQ(service.GetString("ads"), "true");
  EXPECT_EQ(service.GetDouble("ratio"), 0.5);
}

TEST_F(RemoteConfigHttpTest, BadAnswersFailTheFetchWithAWarningThatKeepsTheQueryOut) {
  struct Case {
    const char* name;
    const char* reason;
    std::function<void(const std::string& path)> serve;
  };
  // Where a bad body carries a value for lives it is 9, so one that slipped through would show up
  // against the default of 3.
  const Case cases[] = {
      {"not found", "HTTP status 404",
       [&](const std::string& path) { server_.ServeBody(path, R"({"lives": 9})", 404); }},
      {"redirect", "HTTP status 302",
       [&](const std::string& path) {
         server_.Serve(path, [](const httplib::Request&, httplib::Response& response) {
           response.set_redirect("https://127.0.0.1:1/elsewhere.json");
         });
       }},
      {"not an object", "not an object", [&](const std::string& path) { server_.ServeBody(path, R"(["lives", 9])"); }},
      {"over the size limit", "larger than 1048576 bytes",
       [&](const std::string& path) { server_.ServeBody(path, DocumentOfSize(kOneMiB + 1)); }},
      {"no answer in time", "no answer within the read timeout",
       [&](const std::string& path) { server_.ServeNothing(path); }},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Gives each case its own route and source URL, starting with "/case0.json".
    const std::string path = "/case" + std::to_string(index++) + ".json";
    c.serve(path);
    RemoteConfigService service(*folder_, server_.Url(path + "?key=secret"), mainThread_, kTestLimits);
    service.SetDefaults({{"lives", 3}});
    LogCapture capture;
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(FetchNow(service));
    // The silent server ends only by the 200 ms read timeout; three seconds leave room for a slow
    // machine.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, server_.Url(path) + " failed"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, c.reason));
    EXPECT_FALSE(capture.Contains(LogLevel::Warning, "secret"));
    // The failed fetch stored nothing, so activating must leave the default in force.
    ActivateNow(service);
    EXPECT_EQ(service.GetInt64("lives"), 3);
  }
}

TEST_F(RemoteConfigHttpTest, ABodyOfExactlyTheLimitIsAccepted) {
  server_.ServeBody("/config.json", DocumentOfSize(kOneMiB));
  RemoteConfigService service(*folder_, server_.Url("/config.json"), mainThread_, kTestLimits);
  ASSERT_TRUE(FetchNow(service));
  ActivateNow(service);
  EXPECT_EQ(service.GetInt64("lives"), 5);
}

TEST_F(RemoteConfigHttpTest, AFetchWithinTheCacheExpiryDoesNotAskTheServer) {
  server_.ServeBody("/config.json", R"({"lives": 5})");
  server_.ServeBody("/other.json", R"({"lives": 6})");
  {
    RemoteConfigService service(*folder_, server_.Url("/config.json"), mainThread_, kTestLimits);
    ASSERT_TRUE(FetchNow(service, 3600));
    EXPECT_EQ(server_.requests(), 1);
    // Reports success although the counter stays at 1: a fresh stored copy counts as a successful
    // fetch.
    ASSERT_TRUE(FetchNow(service, 3600));
    EXPECT_EQ(server_.requests(), 1);
  }
  // The fetch time is stored, so a restart still finds the cache fresh.
  RemoteConfigService restarted(*folder_, server_.Url("/config.json"), mainThread_, kTestLimits);
  ASSERT_TRUE(FetchNow(restarted, 3600));
  EXPECT_EQ(server_.requests(), 1);
  // An expiry of 0 makes any stored copy stale, so this one goes to the server.
  ASSERT_TRUE(FetchNow(restarted, 0));
  EXPECT_EQ(server_.requests(), 2);

  // A cache from another source does not count.
  RemoteConfigService moved(*folder_, server_.Url("/other.json"), mainThread_, kTestLimits);
  // Same folder and same hour of expiry, but a different URL, so the counter must rise from 2 to
  // 3.
  ASSERT_TRUE(FetchNow(moved, 3600));
  EXPECT_EQ(server_.requests(), 3);
  ActivateNow(moved);
  EXPECT_EQ(moved.GetInt64("lives"), 6);
}

TEST_F(RemoteConfigHttpTest, DestroyingTheServiceDuringADownloadWaitsOnlyForTheTimeout) {
  server_.ServeNothing("/config.json");
  const auto started = std::chrono::steady_clock::now();
  {
    RemoteConfigService service(*folder_, server_.Url("/config.json"), mainThread_, kTestLimits);
    service.Fetch(0);
    // Waits until the request has reached the server, so that leaving the block destroys the
    // service in the middle of a download.
    ASSERT_TRUE(DrainUntil([&] { return server_.requests() == 1; }));
  }
  EXPECT_LT(std::chrono::steady_clock::now() - started, 3s);
  // Runs whatever the download left in the queue after its service is gone; that must be harmless.
  mainThread_.Drain();
}

}  // namespace
}  // namespace engine
