/*
 * Checks both directions between config values and their text: strings read as a whole number or a
 * double, and defaults turned back into strings. Both tests walk a table and trace the text of the
 * row, so a failure shows which input caused it.
 */
#include "platform/services/remote_config_value.h"

#include <cstdint>
#include <limits>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RemoteConfigValueTest, OnlyWholeNumbersReadAsNumbers) {
  struct Case {
    const char* text;
    std::int64_t asInt64;
    double asDouble;
  };
  // The entire text has to be a number: a space, a plus sign or trailing letters give 0, not a
  // partial value. "1e3" is 1000.0 as a double but 0 as an integer.
  const Case cases[] = {
      {"42", 42, 42.0},
      {"-7", -7, -7.0},
      {"0", 0, 0.0},
      {"2.5", 0, 2.5},
      {"-0.125", 0, -0.125},
      {"1e3", 0, 1000.0},
      {"9223372036854775807", std::numeric_limits<std::int64_t>::max(), 9223372036854775807.0},
      {"-9223372036854775808", std::numeric_limits<std::int64_t>::min(), -9223372036854775808.0},
      {"9223372036854775808", 0, 9223372036854775808.0},
      {"true", 0, 0.0},
      {"", 0, 0.0},
      {" 5", 0, 0.0},
      {"5 ", 0, 0.0},
      {"+5", 0, 0.0},
      {"12abc", 0, 0.0},
      {"1,5", 0, 0.0},
      {"0x10", 0, 0.0},
      {"1e400", 0, 0.0},
      {"inf", 0, 0.0},
      {"nan", 0, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Int64FromText(c.text), c.asInt64);
    EXPECT_EQ(DoubleFromText(c.text), c.asDouble);
  }
}

TEST(RemoteConfigValueTest, DefaultsReadAsTheTextAFetchWouldBring) {
  struct Case {
    RemoteConfigDefault value;
    const char* text;
  };
  // A double without a fraction loses its point, so 3.0 becomes "3".
  const Case cases[] = {
      {std::string("Troop"), "Troop"},
      {std::int64_t{-12}, "-12"},
      {std::numeric_limits<std::int64_t>::min(), "-9223372036854775808"},
      {1.5, "1.5"},
      {3.0, "3"},
      {0.1, "0.1"},
      {1e-7, "1e-07"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DefaultText(c.value), c.text);
  }
}

}  // namespace
}  // namespace engine
