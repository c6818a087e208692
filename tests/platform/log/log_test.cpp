#include "platform/log/log.h"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/log_capture.h"

namespace engine {
namespace {

// The threshold is process-wide; every test leaves it at the default.
class LogTest : public testing::Test {
 protected:
  void TearDown() override { log::SetLevel(LogLevel::Info); }

  static void LogOneOfEach() {
    log::Debug("d");
    log::Info("i");
    log::Warning("w");
    log::Error("e");
  }
};

TEST_F(LogTest, SeesLinesAtOrAboveTheThreshold) {
  struct Case {
    LogLevel threshold;
    std::vector<LogLine> expected;
  };
  const Case cases[] = {
      {LogLevel::Debug,
       {{LogLevel::Debug, "d"}, {LogLevel::Info, "i"}, {LogLevel::Warning, "w"}, {LogLevel::Error, "e"}}},
      {LogLevel::Info, {{LogLevel::Info, "i"}, {LogLevel::Warning, "w"}, {LogLevel::Error, "e"}}},
      {LogLevel::Warning, {{LogLevel::Warning, "w"}, {LogLevel::Error, "e"}}},
      {LogLevel::Error, {{LogLevel::Error, "e"}}},
      {LogLevel::Off, {}},
  };
  for (const Case& c : cases) {
    log::SetLevel(c.threshold);
    LogCapture capture;
    LogOneOfEach();
    EXPECT_EQ(capture.Lines(), c.expected) << "threshold " << static_cast<int>(c.threshold);
  }
}

TEST_F(LogTest, DefaultThresholdDropsDebug) {
  LogCapture capture;
  LogOneOfEach();
  EXPECT_FALSE(capture.Contains(LogLevel::Debug, "d"));
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "i"));
}

TEST_F(LogTest, SeesOnlyLinesLoggedWhileItLives) {
  log::Info("before");
  LogCapture outer;
  {
    LogCapture inner;
    log::Info("during");
    EXPECT_EQ(inner.Lines(), (std::vector<LogLine>{{LogLevel::Info, "during"}}));
  }
  log::Info("after");
  EXPECT_EQ(outer.Lines(), (std::vector<LogLine>{{LogLevel::Info, "during"}, {LogLevel::Info, "after"}}));
}

// Braces and percent signs are text, not a pattern for the logger to expand.
TEST_F(LogTest, WritesTextsVerbatimToStderrAndCapture) {
  LogCapture capture;
  testing::internal::CaptureStderr();
  log::Warning("100% {0} {}");
  const std::string written = testing::internal::GetCapturedStderr();

  EXPECT_NE(written.find("warning"), std::string::npos) << written;
  EXPECT_NE(written.find("100% {0} {}\n"), std::string::npos) << written;
  EXPECT_EQ(written.find('\n'), written.size() - 1) << written;
  EXPECT_EQ(capture.Lines(), (std::vector<LogLine>{{LogLevel::Warning, "100% {0} {}"}}));
}

TEST_F(LogTest, RecordsEveryLineFromWorkerThreads) {
  constexpr int kThreads = 4;
  constexpr int kLinesEach = 100;
  LogCapture capture;
  {
    std::vector<std::jthread> workers;
    for (int t = 0; t < kThreads; ++t) {
      workers.emplace_back([] {
        for (int i = 0; i < kLinesEach; ++i) log::Info("worker");
      });
    }
  }
  EXPECT_EQ(capture.Lines().size(), static_cast<std::size_t>(kThreads * kLinesEach));
}

}  // namespace
}  // namespace engine
