#include "platform/log/format.h"

#include <limits>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(FormatTest, PlacesArgumentsByNumber) {
  struct Case {
    std::string actual;
    std::string expected;
  };
  const Case cases[] = {
      {Format("GameManager state change from {0} to {1}", "Menu", "Playing"),
       "GameManager state change from Menu to Playing"},
      {Format("{1} before {0}", 'a', 'b'), "b before a"},
      {Format("{0}-{0}-{0}", 7), "7-7-7"},
      {Format("{2}{0}{1}{2}", "x", "y", "z"), "zxyz"},
      {Format("no placeholders"), "no placeholders"},
      {Format("unused {0}", 1, 2), "unused 1"},
      {Format(""), ""},
      {Format("{10}", 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, "ten"), "ten"},
      {Format("{{{0}}}", 5), "{5}"},
      {Format("{{0}} is literal", 5), "{0} is literal"},
      {Format("}}{{"), "}{"},
      {Format("{0}", std::string("owned")), "owned"},
      {Format("{0} {1}", -12, 4000000000u), "-12 4000000000"},
      {Format("{0} {1} {2}", std::numeric_limits<long long>::min(), std::numeric_limits<unsigned long long>::max(),
              short{-7}),
       "-9223372036854775808 18446744073709551615 -7"},
      {Format("{0}{1}{2}", true, false, static_cast<unsigned char>('u')), "10u"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(FormatTest, WritesFloatsTheShortestWayThatRoundTrips) {
  EXPECT_EQ(Format("{0}", 1.5), "1.5");
  EXPECT_EQ(Format("{0}", 3.0), "3");
  EXPECT_EQ(Format("{0}", 0.1f), "0.1");  // not 0.100000001
  EXPECT_EQ(Format("{0}", 0.1), "0.1");
  EXPECT_EQ(Format("{0}", 1234567.0), "1234567");  // operator<< would give 1.23457e+06
  EXPECT_EQ(Format("{0}", -0.25f), "-0.25");
  const double third = 1.0 / 3.0;
  EXPECT_EQ(std::stod(Format("{0}", third)), third);
}

TEST(FormatTest, RefusesBrokenPatternsNamingThem) {
  const char* patterns[] = {"{1}", "{0} and {2}", "{", "}", "a } b", "{x}", "{}", "{-1}", "{0"};
  for (const char* pattern : patterns) {
    try {
      Format(pattern, "only");
      ADD_FAILURE() << "no exception for " << pattern;
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find(pattern), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace engine
