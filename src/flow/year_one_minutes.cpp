#include "flow/year_one_minutes.h"

#include <cmath>
#include <cstdint>
#include <ctime>
#include <stdexcept>

#include "platform/log/format.h"

namespace tt {
namespace {

using Minutes = std::chrono::duration<double, std::chrono::minutes::period>;

// The first moment after the calendar ends; the range also keeps microsecond counts far from
// overflow.
constexpr LocalDateTime kYear10000{std::chrono::local_days{std::chrono::year{10000} / 1 / 1}};

}  // namespace

LocalDateTime LocalNow() {
  using namespace std::chrono;
  const auto now = floor<microseconds>(system_clock::now());
  const auto whole = floor<seconds>(now);
  const std::time_t stamp = system_clock::to_time_t(whole);
  std::tm fields{};
  // tzset first: localtime_r need not notice a changed TZ on its own.
  ::tzset();
  if (::localtime_r(&stamp, &fields) == nullptr) throw std::runtime_error("The local time is unknown");
  const local_days date{year{fields.tm_year + 1900} / month(static_cast<unsigned>(fields.tm_mon + 1)) /
                        day(static_cast<unsigned>(fields.tm_mday))};
  return date + hours{fields.tm_hour} + minutes{fields.tm_min} + seconds{fields.tm_sec} + (now - whole);
}

double MinutesSinceYearOne(LocalDateTime moment) { return Minutes(moment - kYearOne).count(); }

bool IsCalendarMinutes(double minutes) {
  return minutes >= 0 && minutes < Minutes(kYear10000 - kYearOne).count();
}

LocalDateTime YearOnePlusMinutes(double minutes) {
  if (!IsCalendarMinutes(minutes)) {
    throw std::out_of_range(engine::Format("{0} minutes after 0001-01-01 fall outside the years 1 to 9999", minutes));
  }
  // Whole minutes apart from the fraction: scaled to microseconds at once, dates of our era would
  // lose several microseconds to the double's precision.
  const double whole = std::floor(minutes);
  return kYearOne + std::chrono::minutes{static_cast<std::int64_t>(whole)} +
         std::chrono::round<std::chrono::microseconds>(Minutes(minutes - whole));
}

}  // namespace tt
