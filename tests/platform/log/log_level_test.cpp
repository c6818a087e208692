#include "platform/log/log_level.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ParseLogLevelTest, ReadsCommandLineNames) {
  struct Case {
    const char* text;
    std::optional<LogLevel> expected;
  };
  const Case cases[] = {
      {"debug", LogLevel::Debug}, {"info", LogLevel::Info},   {"warning", LogLevel::Warning},
      {"warn", LogLevel::Warning}, {"error", LogLevel::Error}, {"off", LogLevel::Off},
      {"", std::nullopt},          {"verbose", std::nullopt},  {"info ", std::nullopt},
      {"err", std::nullopt},       {"INFO", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseLogLevel(c.text), c.expected) << '"' << c.text << '"';
}

}  // namespace
}  // namespace engine
