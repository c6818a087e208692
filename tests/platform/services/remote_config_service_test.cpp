/*
 * Follows remote config values through their stages: defaults set in code, a fetch from a file,
 * and an activation that makes the fetched set readable. Fetch and Activate finish through the
 * main-thread queue, so each test has to drain it before looking at results. Fetched and active
 * sets are stored separately in the data folder, and tests build a second service on the same
 * folder to act as a restart. The rest covers failed fetches, damaged stored files and services
 * destroyed early.
 */
#include "platform/services/remote_config_service.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/log/log_capture.h"
#include "remote_config_fixture.h"

namespace engine {
namespace {

using RemoteConfigServiceTest = RemoteConfigTest;

TEST_F(RemoteConfigServiceTest, WithoutASourceReadsDefaultsAndFetchesFail) {
  RemoteConfigService service(*folder_, "", mainThread_);
  service.SetDefaults({{"title", "Troop"}, {"lives", 3}, {"speed", 1.5}});

  EXPECT_EQ(service.GetString("title"), "Troop");
  EXPECT_EQ(service.GetInt64("lives"), 3);
  // A whole number reads as either type, but 1.5 does not read as an integer: GetInt64 gives 0
  // below and does not round.
  EXPECT_EQ(service.GetDouble("lives"), 3.0);
  EXPECT_EQ(service.GetString("speed"), "1.5");
  EXPECT_EQ(service.GetDouble("speed"), 1.5);
  EXPECT_EQ(service.GetInt64("speed"), 0);
  EXPECT_TRUE(service.HasValue("title"));
  EXPECT_FALSE(service.HasValue("unknown"));
  // An unknown key gives an empty or zero value and no error, so HasValue is the way to tell it
  // from a real 0.
  EXPECT_EQ(service.GetString("unknown"), "");
  EXPECT_EQ(service.GetInt64("unknown"), 0);
  EXPECT_EQ(service.GetDouble("unknown"), 0.0);

  EXPECT_FALSE(service.FetchCompleted());
  service.Fetch(0);
  // Completion comes through the queue, never inside Fetch.
  EXPECT_FALSE(service.FetchCompleted());
  // With no source there is nothing to load, yet the fetch still completes, as a failure, once the
  // queue runs.
  mainThread_.Drain();
  EXPECT_TRUE(service.FetchCompleted());
  EXPECT_FALSE(service.FetchSucceeded());

  ActivateNow(service);
  EXPECT_EQ(service.GetString("title"), "Troop");
}

TEST_F(RemoteConfigServiceTest, ActivatedFileValuesOverrideDefaultsAsText) {
  const std::string source = WriteSource(R"({
    "title": "Remote", "lives": 5, "ratio": 0.25, "whole": 3.0, "ads": true, "shop": false, "coins": "120"
  })");
  RemoteConfigService service(*folder_, source, mainThread_);
  service.SetDefaults({{"title", "Troop"}, {"lives", 3}, {"kept", "default"}});

  ASSERT_TRUE(FetchNow(service));
  // Fetched values wait for Activate.
  EXPECT_EQ(service.GetString("title"), "Troop");
  // "ads" has no default, so it stays unknown until activation even though it has been fetched.
  EXPECT_FALSE(service.HasValue("ads"));
  ActivateNow(service);

  EXPECT_EQ(service.GetString("title"), "Remote");
  // Text that is not a whole number reads as 0. The same goes for "0.25" and "true" below, while
  // "3" from 3.0 and the quoted "120" convert.
  EXPECT_EQ(service.GetInt64("title"), 0);
  EXPECT_EQ(service.GetString("lives"), "5");
  EXPECT_EQ(service.GetInt64("lives"), 5);
  EXPECT_EQ(service.GetDouble("lives"), 5.0);
  EXPECT_EQ(service.GetString("ratio"), "0.25");
  EXPECT_EQ(service.GetDouble("ratio"), 0.25);
  EXPECT_EQ(service.GetInt64("ratio"), 0);
  EXPECT_EQ(service.GetString("whole"), "3");
  EXPECT_EQ(service.GetInt64("whole"), 3);
  EXPECT_EQ(service.GetString("ads"), "true");
  EXPECT_EQ(service.GetInt64("ads"), 0);
  EXPECT_EQ(service.GetString("shop"), "false");
  EXPECT_EQ(service.GetInt64("coins"), 120);
  // The remote set does not mention this key, so activation leaves its default visible.
  EXPECT_EQ(service.GetString("kept"), "default");
  EXPECT_TRUE(service.HasValue("ads"));
}

TEST_F(RemoteConfigServiceTest, AFailedFetchKeepsThePreviousValues) {
  struct Case {
    const char* name;
    const char* document;  // nullptr: the file is gone
    const char* reason;
  };
  const Case cases[] = {
      {"missing file", nullptr, "No such file"},
      {"not JSON", "lives = 9", "not valid JSON"},
      {"not an object", "[9]", "not an object"},
      {"nested object", R"({"lives": 9, "shop": {"price": 1}})", "\"shop\" holds a JSON object"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the sets stored by the previous case, so the 5 at the end must come from this case's
    // own fetch.
    folder_->RemoveAll();
    const std::string source = WriteSource(R"({"lives": 5})");
    RemoteConfigService service(*folder_, source, mainThread_);
    ASSERT_TRUE(FetchNow(service));
    ActivateNow(service);

    if (c.document != nullptr) {
      // Uses the same default file name, so it replaces the document the service already points
      // to.
      WriteSource(c.document);
    } else {
      std::filesystem::remove(source);
    }
    LogCapture capture;
    // FetchNow passes an expiry of 0 by default, so the source is read again and the earlier good
    // fetch does not answer for it.
    EXPECT_FALSE(FetchNow(service));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, source)) << "the warning names the source";
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, c.reason));

    // The last good fetch is still what Activate brings.
    ActivateNow(service);
    // The nested case holds a valid lives of 9 next to the bad member. Reading 5 shows that a
    // document is refused whole and not taken in part.
    EXPECT_EQ(service.GetInt64("lives"), 5);
  }
}

TEST_F(RemoteConfigServiceTest, ActivatedValuesComeBackWithoutASource) {
  {
    RemoteConfigService service(*folder_, WriteSource(R"({"lives": 5, "title": "Remote"})"), mainThread_);
    ASSERT_TRUE(FetchNow(service));
    ActivateNow(service);
  }
  // Has no source, so the values it reads before any fetch can come only from the active set on
  // disk. They win over the default of 3, and "speed" falls back to its default.
  RemoteConfigService offline(*folder_, "", mainThread_);
  offline.SetDefaults({{"lives", 3}, {"speed", 2.0}});
  EXPECT_EQ(offline.GetInt64("lives"), 5);
  EXPECT_EQ(offline.GetString("title"), "Remote");
  EXPECT_EQ(offline.GetDouble("speed"), 2.0);
  EXPECT_FALSE(FetchNow(offline));
  EXPECT_EQ(offline.GetInt64("lives"), 5);
}

TEST_F(RemoteConfigServiceTest, AFetchNotActivatedLeavesTheActiveValuesAcrossRestarts) {
  const std::string source = WriteSource(R"({"lives": 5, "old": "yes"})");
  {
    RemoteConfigService service(*folder_, source, mainThread_);
    ASSERT_TRUE(FetchNow(service));
    ActivateNow(service);
    WriteSource(R"({"lives": 7})");
    ASSERT_TRUE(FetchNow(service));
    // The second fetch brought 7, but the active set still holds 5 until the next activation.
    EXPECT_EQ(service.GetInt64("lives"), 5);
  }
  RemoteConfigService restarted(*folder_, "", mainThread_);
  EXPECT_EQ(restarted.GetInt64("lives"), 5);
  // The stored fetch is what a later Activate brings, replacing the old set whole.
  ActivateNow(restarted);
  EXPECT_EQ(restarted.GetInt64("lives"), 7);
  // The newer document has no "old", so the key disappears. Merging the two sets would have kept
  // it.
  EXPECT_FALSE(restarted.HasValue("old"));
}

TEST_F(RemoteConfigServiceTest, CorruptStoredFilesAreIgnoredWithAWarning) {
  // The four damages are different: broken JSON, the wrong outer type, an object with just the
  // values member, and values that are an array where the others are present.
  const char* contents[] = {
      "{ not json",
      "[]",
      R"({"values": {"lives": 9}})",
      R"({"values": [], "source": "", "fetched_at_unix_ms": 1})",
  };
  for (const char* content : contents) {
    SCOPED_TRACE(content);
    folder_->WriteAll("remote_config_fetched.json", content);
    folder_->WriteAll("remote_config_active.json", content);
    // Starts before the service is built, so warnings given while it loads the stored files are
    // caught.
    LogCapture capture;
    RemoteConfigService service(*folder_, "", mainThread_);
    service.SetDefaults({{"lives", 3}});
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "remote_config_fetched.json"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "remote_config_active.json"));
    EXPECT_EQ(service.GetInt64("lives"), 3);
    // The stored fetch was unusable, so there is nothing to activate and the default stays.
    ActivateNow(service);
    EXPECT_EQ(service.GetInt64("lives"), 3);
  }
}

TEST_F(RemoteConfigServiceTest, CompletionsQueuedForAServiceThatIsGoneDoNothing) {
  {
    RemoteConfigService service(*folder_, WriteSource(R"({"lives": 5})"), mainThread_);
    service.Fetch(0);
    service.Activate();
  }
  // Both calls were made on a service that no longer exists. There is no expectation to check: the
  // test passes when the queue drains without touching the destroyed object in a way that crashes.
  mainThread_.Drain();
}

}  // namespace
}  // namespace engine
