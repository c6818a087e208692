/*
 * Checks that AnalyticsService writes each event as one JSON record and one log line, answers its
 * dependency check through the main thread queue, and keeps its instance id in the data folder.
 * The tests work in a temporary folder and read the records back from disk. Failure is provoked by
 * putting a file where the data folder should be, after the service has been built, so the error
 * meets the call under test and not the constructor.
 */
#include "platform/services/analytics_service.h"

#include <chrono>
#include <functional>
#include <regex>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/log/log_capture.h"
#include "platform/services/service_test_support.h"
#include "platform/storage/temp_folder_fixture.h"

namespace engine {
namespace {

class AnalyticsServiceTest : public TempFolderTest {
 protected:
  std::filesystem::path Folder() const { return temp_ / "data"; }

  // The defaults mean that no answer came, so tests assert ran before they trust ok or thread.
  struct Answer {
    bool ran = false;
    bool ok = false;
    std::thread::id thread;
  };
  // Drains the queue, as frames would, until `done` has run or 5 s have passed.
  Answer CheckDependencies(bool folderTakesWrites) {
    MainThreadQueue queue;
    AnalyticsService analytics(queue, DataFolder(Folder()));
    // Replaced only after the service exists, so that it is the check that runs into the
    // unwritable folder.
    if (!folderTakesWrites) ReplaceWithAFile(Folder());
    Answer answer;
    // The callback notes the thread it runs on, which the tests compare with the one that drains
    // the queue.
    analytics.CheckDependencies([&answer](bool ok) { answer = {true, ok, std::this_thread::get_id()}; });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // The deadline turns an answer that never comes into a failed assertion instead of a hanging
    // test.
    while (!answer.ran && std::chrono::steady_clock::now() < deadline) {
      queue.Drain();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return answer;
  }
};

TEST_F(AnalyticsServiceTest, DependencyCheckAnswersOnTheMainThread) {
  const Answer answer = CheckDependencies(true);
  ASSERT_TRUE(answer.ran);
  EXPECT_TRUE(answer.ok);
  EXPECT_EQ(answer.thread, std::this_thread::get_id());
  // The check may write a probe file to test the folder, but must not leave it behind.
  EXPECT_FALSE(std::filesystem::exists(Folder() / "analytics_probe"));
}

TEST_F(AnalyticsServiceTest, DependencyCheckFailsWhenTheDataFolderTakesNoWrites) {
  const Answer answer = CheckDependencies(false);
  ASSERT_TRUE(answer.ran);
  EXPECT_FALSE(answer.ok);
  EXPECT_EQ(answer.thread, std::this_thread::get_id());
}

TEST_F(AnalyticsServiceTest, EachEventIsOneRecordAndOneLogLine) {
  struct Case {
    const char* name;
    std::function<void(AnalyticsService&)> log;
    const char* event;
    const char* params;
  };
  // A repeated key keeps its first position and takes its last value: a=1, b=2, a=3 becomes
  // {"a":3,"b":2}.
  const Case cases[] = {
      {"no parameters", [](AnalyticsService& a) { a.LogEvent("app_open"); }, "app_open", "{}"},
      {"string", [](AnalyticsService& a) { a.LogEvent("skin_bought", "skin", "red_cap"); }, "skin_bought",
       R"({"skin":"red_cap"})"},
      // Integers must stay integers and doubles doubles, or reports sum the wrong column.
      {"integer", [](AnalyticsService& a) { a.LogEvent("level_end", "level", 12); }, "level_end", R"({"level":12})"},
      {"double", [](AnalyticsService& a) { a.LogEvent("ad_watched", "value", 2.0); }, "ad_watched",
       R"({"value":2.0})"},
      {"list keeps its order",
       [](AnalyticsService& a) { a.LogEvent("level_end", {{"stars", 2.5}, {"level", 3}, {"result", "win"}}); },
       "level_end", R"({"stars":2.5,"level":3,"result":"win"})"},
      {"repeated key", [](AnalyticsService& a) { a.LogEvent("retry", {{"a", 1}, {"b", 2}, {"a", 3}}); }, "retry",
       R"({"a":3,"b":2})"},
  };
  MainThreadQueue queue;
  AnalyticsService analytics(queue, DataFolder(Folder()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The service appends, so records of the previous case would break the count of one. Removing
    // a file that does not exist yet, as in the first case, does no harm.
    std::filesystem::remove(Folder() / "analytics.jsonl");
    LogCapture capture;
    // With the reading after the call, this brackets the record's time. Both bounds are inclusive,
    // since everything may fall within one millisecond.
    const std::int64_t before = UnixMillisecondsNow();
    c.log(analytics);
    const auto records = ReadRecords(Folder() / "analytics.jsonl");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0]["event"], c.event);
    // Compared as text because the JSON library treats 2 and 2.0 as equal values; the dump also
    // shows the order of the keys.
    EXPECT_EQ(records[0]["params"].dump(), c.params);
    EXPECT_GE(records[0]["time"].get<std::int64_t>(), before);
    EXPECT_LE(records[0]["time"].get<std::int64_t>(), UnixMillisecondsNow());
    EXPECT_EQ(capture.Lines(), (std::vector<LogLine>{{LogLevel::Info, std::string("Analytics event ") + c.event +
                                                                           " " + c.params}}));
  }
}

TEST_F(AnalyticsServiceTest, EventsAppendInOrder) {
  MainThreadQueue queue;
  AnalyticsService analytics(queue, DataFolder(Folder()));
  analytics.LogEvent("first");
  analytics.LogEvent("second");
  const auto records = ReadRecords(Folder() / "analytics.jsonl");
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]["event"], "first");
  EXPECT_EQ(records[1]["event"], "second");
}

TEST_F(AnalyticsServiceTest, AnEventThatCannotBeWrittenIsAWarningNotAFailure) {
  MainThreadQueue queue;
  AnalyticsService analytics(queue, DataFolder(Folder()));
  ReplaceWithAFile(Folder());
  LogCapture capture;
  EXPECT_NO_THROW(analytics.LogEvent("level_end", "level", 1));
  // The warning has to name the file that could not be written.
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "analytics.jsonl"));
}

TEST_F(AnalyticsServiceTest, AppInstanceIdIsAnonymousAndKeptAcrossRuns) {
  MainThreadQueue queue;
  // Each service lives for one expression only, which stands for a separate run, so the id can
  // survive only through the folder.
  const std::string id = AnalyticsService(queue, DataFolder(Folder())).AppInstanceId();
  EXPECT_TRUE(std::regex_match(id, std::regex(kUuidPattern))) << id;
  EXPECT_EQ(AnalyticsService(queue, DataFolder(Folder())).AppInstanceId(), id);
  // A different folder gives a different id, so the id is not derived from the machine or the
  // process.
  EXPECT_NE(AnalyticsService(queue, DataFolder(temp_ / "other")).AppInstanceId(), id);
}

}  // namespace
}  // namespace engine
