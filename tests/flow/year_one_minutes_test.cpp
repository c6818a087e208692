#include "flow/year_one_minutes.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace tt {
namespace {

using namespace std::chrono;
using namespace std::chrono_literals;

struct Moment {
  LocalDateTime date;
  double minutes;
};

// Minutes worked out independently with Python's datetime.
const Moment kMoments[] = {
    {kYearOne, 0},
    {local_days{2024y / January / 1}, 1063994400},
    {local_days{2024y / February / 29} + 13h + 45min + 30s + 250ms, 1064080185.5041667},
    {local_days{9999y / December / 31} + 23h + 59min, 5258964959},
};

TEST(YearOneMinutesTest, CountsMinutesOverTheGregorianCalendar) {
  for (const Moment& moment : kMoments) {
    EXPECT_DOUBLE_EQ(MinutesSinceYearOne(moment.date), moment.minutes) << moment.minutes;
    // Half a step of a double near 10^9 minutes is about 7 µs.
    EXPECT_LE(abs(YearOnePlusMinutes(moment.minutes) - moment.date), 8us) << moment.minutes;
  }
}

TEST(YearOneMinutesTest, LandsOnTheMicrosecondNearestTheDouble) {
  // The double nearest 1064545123.456789 is 1064545123.4567890167..., i.e. 63872707407407341 µs.
  EXPECT_EQ(YearOnePlusMinutes(1064545123.456789),
            local_days{2025y / January / 17} + 10h + 43min + 27s + 407341us);
}

TEST(YearOneMinutesTest, RefusesMinutesOutsideTheYearsOneTo9999) {
  const double tenThousand = MinutesSinceYearOne(LocalDateTime{local_days{10000y / January / 1}});
  for (const double minutes : {-1.0, -1e-9, tenThousand, 1e300}) {
    EXPECT_FALSE(IsCalendarMinutes(minutes)) << minutes;
    EXPECT_THROW(YearOnePlusMinutes(minutes), std::out_of_range) << minutes;
  }
}

// Puts TZ back however the test ends.
class TimeZoneTest : public testing::Test {
 protected:
  void SetUp() override {
    if (const char* zone = std::getenv("TZ")) saved_ = zone;
  }
  void TearDown() override {
    if (saved_) {
      ::setenv("TZ", saved_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

  std::optional<std::string> saved_;
};

TEST_F(TimeZoneTest, NowIsTheWallClockOfTheLocalZone) {
  // POSIX signs are west-positive: this zone is UTC+05:30, with no daylight saving.
  ::setenv("TZ", "IST-05:30", 1);
  const auto utc = floor<microseconds>(system_clock::now());
  const LocalDateTime local = LocalNow();
  const auto offset = local - LocalDateTime{utc.time_since_epoch()};
  EXPECT_GE(offset, 5h + 30min);
  EXPECT_LT(offset, 5h + 30min + 1s);
}

}  // namespace
}  // namespace tt
