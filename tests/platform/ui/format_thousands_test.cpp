/*
 * Checks that an int is written with a separator between groups of three digits, and that the
 * separator is taken from a locale. The first part runs a table of rows through one parameterised
 * test, a row holding a value, a separator and the exact text wanted. The second part builds
 * locales around a custom punctuation facet and asks for their separator.
 */
#include <gtest/gtest.h>

#include <climits>
#include <locale>
#include <ostream>
#include <string>

#include "platform/tween/case_name.h"
#include "platform/ui/format_thousands.h"

namespace engine {
namespace {

struct NumberCase {
  const char* name;
  int value;
  const char* separator;
  const char* expected;
};

void PrintTo(const NumberCase& row, std::ostream* out) { *out << row.name; }

class Numbers : public ::testing::TestWithParam<NumberCase> {};

TEST_P(Numbers, GroupDigitsInThrees) {
  EXPECT_EQ(FormatThousands(GetParam().value, GetParam().separator), GetParam().expected);
}

// Smallest matters because its magnitude, 2147483648, is one above INT_MAX, so negating the value
// as an int would overflow. MultiByte has a separator longer than one byte, which rules out
// handling it as a single char.
INSTANTIATE_TEST_SUITE_P(FormatThousands, Numbers,
                         ::testing::Values(NumberCase{"Zero", 0, ",", "0"}, NumberCase{"ThreeDigits", 999, ",", "999"},
                                           NumberCase{"FourDigits", 1000, ",", "1,000"},
                                           NumberCase{"SixDigits", 123456, ",", "123,456"},
                                           NumberCase{"SevenDigits", 1234567, ",", "1,234,567"},
                                           NumberCase{"Negative", -1234567, ",", "-1,234,567"},
                                           NumberCase{"NegativeShort", -12, ",", "-12"},
                                           NumberCase{"Smallest", INT_MIN, ",", "-2,147,483,648"},
                                           NumberCase{"Largest", INT_MAX, ".", "2.147.483.647"},
                                           NumberCase{"MultiByte", 12345, "\u202f", "12\u202f345"}),
                         testing::CaseName());

// Declares no id of its own, so it takes the place of std::numpunct<wchar_t> in the locale it is
// put into, and that locale owns and deletes it. A grouping of "\3" means groups of three, the
// last size repeating.
struct WidePunctuation : std::numpunct<wchar_t> {
  WidePunctuation(wchar_t separator, std::string grouping) : separator_(separator), grouping_(std::move(grouping)) {}
  wchar_t do_thousands_sep() const override { return separator_; }
  std::string do_grouping() const override { return grouping_; }
  wchar_t separator_;
  std::string grouping_;
};

TEST(ThousandsSeparator, IsTheLocalesOwnOrACommaWhenItDoesNotGroup) {
  EXPECT_EQ(ThousandsSeparatorOf(std::locale::classic()), ",");
  EXPECT_EQ(ThousandsSeparatorOf(std::locale(std::locale::classic(), new WidePunctuation(L'.', "\3"))), ".");
  EXPECT_EQ(ThousandsSeparatorOf(std::locale(std::locale::classic(), new WidePunctuation(L'\u202f', "\3"))),
            "\u202f");
  // An empty grouping means the locale does not group digits, so its '.' is passed over for the
  // comma.
  EXPECT_EQ(ThousandsSeparatorOf(std::locale(std::locale::classic(), new WidePunctuation(L'.', ""))), ",");
}

}  // namespace
}  // namespace engine
