/*
 * Checks how remote texts become integers, floats, ranges and lists, apart from the loader. The
 * key passed with a text appears in the error and can also bring a range that the integers must
 * lie in; the key "k" used here has none. Malformed text throws RemoteValueFormatError instead of
 * giving a default, so falling back is left to the caller.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "flow/remote_value_format.h"

namespace tt {
namespace {

using ::testing::ElementsAre;
namespace F = RemoteValueFormat;

TEST(RemoteValueFormatTest, IntegersReadInTheInvariantFormAndNarrowTo32Bits) {
  struct Case {
    const char* text;
    int expected;
  };
  // Without a range the low 32 bits are kept: 4294967297 is 2^32 + 1 and gives 1, and 2147483648
  // wraps to the smallest int. That is written as -2147483647 - 1 because 2147483648 does not fit
  // an int literal.
  for (const Case c : {Case{"15", 15}, {"-7", -7}, {"+3", 3}, {" 42 ", 42}, {"4294967297", 1}, {"2147483648", -2147483647 - 1}}) {
    EXPECT_EQ(F::Integer("k", c.text), c.expected) << c.text;
  }
}

TEST(RemoteValueFormatTest, MalformedValuesRaiseAFormatErrorNamingKeyAndText) {
  // The 20-digit text is too large even for 64 bits, so it is refused and not narrowed.
  for (const char* text : {"", "abc", "1.5", "12a", "99999999999999999999", "- 1"}) {
    EXPECT_THROW(F::Integer("revive_army", text), RemoteValueFormatError) << text;
  }
  try {
    F::Integer("revive_army", "ten");
    FAIL();
  } catch (const RemoteValueFormatError& error) {
    EXPECT_STREQ(error.what(), "Remote value \"ten\" of revive_army is not an integer");
  }
  EXPECT_THROW(F::Number("rv_no_thanks_delay", "2,5"), RemoteValueFormatError);
  EXPECT_THROW(F::Range("chest_reward_range", "50"), RemoteValueFormatError);
  EXPECT_THROW(F::IntegerList("level_pattern_", "1,,2"), RemoteValueFormatError) << "empty entries are not skipped";
}

TEST(RemoteValueFormatTest, IntegersOfAKeyWithARangeMustLieInItWithoutNarrowing) {
  struct Case {
    const char* key;
    const char* text;
    bool refused;
  };
  // Both ends of a range are included: 0 and 1000 pass for revive_army, while -1 and 1001 do not.
  const Case cases[] = {
      {"revive_army", "0", false},          {"revive_army", "1000", false},
      {"revive_army", "1001", true},        {"revive_army", "-1", true},
      {"revive_army", "4294967297", true},  // narrowed it would read 1
      {"End_of_level_multiple", "0", true}, {"End_of_level_multiple", "100", false},
      {"level_switch", "1000000", false},   {"level_switch", "1000001", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + c.text);
    if (c.refused) {
      EXPECT_THROW(F::Integer(c.key, c.text), RemoteValueFormatError);
    } else {
      EXPECT_EQ(F::Integer(c.key, c.text), std::stoi(c.text));
    }
  }
  try {
    F::Integer("revive_army", "1001");
    FAIL();
  } catch (const RemoteValueFormatError& error) {
    EXPECT_STREQ(error.what(), "Remote value \"1001\" of revive_army is not an integer from 0 to 1000");
  }
  // Every integer of a range or a list is checked.
  EXPECT_THROW(F::Range("chest_reward_range", "10,-1"), RemoteValueFormatError);
  // Narrowed to 32 bits, -2147483649 would turn into 2147483647 and pass, so the check has to see
  // the wide value.
  EXPECT_THROW(F::IntegerList("level_pattern_", "1,2,-2147483649"), RemoteValueFormatError);
}

TEST(RemoteValueFormatTest, NumbersUseThePointWhateverTheLocale) {
  EXPECT_FLOAT_EQ(F::Number("k", "2"), 2.0f);
  EXPECT_FLOAT_EQ(F::Number("k", " 1.25"), 1.25f);
  EXPECT_FLOAT_EQ(F::Number("k", "-0.5"), -0.5f);
}

TEST(RemoteValueFormatTest, RangesSkipEmptyEntriesAndIgnoreExtraOnes) {
  struct Case {
    const char* text;
    std::pair<int, int> expected;
  };
  // In ",-10,,-50" the empty entries are skipped before the first two are taken, which gives (-10,
  // -50). IntegerList differs here and throws on an empty entry.
  for (const Case& c : {Case{"50,200", {50, 200}}, {"50, 200", {50, 200}}, {"10,20,30", {10, 20}}, {",-10,,-50", {-10, -50}}}) {
    EXPECT_EQ(F::Range("k", c.text), c.expected) << c.text;
  }
}

TEST(RemoteValueFormatTest, ListsKeepTheirOrder) {
  EXPECT_THAT(F::IntegerList("k", "1,1,2,3"), ElementsAre(1, 1, 2, 3));
  // Entries gives the raw texts in order and drops empty ones, including the one after the last
  // comma.
  EXPECT_THAT(F::Entries("X2,,+10,"), ElementsAre("X2", "+10"));
}

}  // namespace
}  // namespace tt
