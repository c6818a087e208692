/*
 * Converts local date-times to JSON strings and back, and keeps them in the key-value store. The
 * store-facing pair adds logging and the fallback to the given time; the other two only convert.
 * Reading reports bad text through an empty optional instead of an exception.
 */
#include "ui/json_helper.h"

#include <chrono>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/log/format.h"
#include "platform/log/log.h"
#include "platform/storage/key_value_store.h"

namespace tt {

std::string JsonHelper::DateToJson(LocalDateTime value) {
  using namespace std::chrono;
  // Rounding down keeps the time of day positive before 1970 as well: one hour before the epoch
  // becomes the previous day at 23:00.
  const local_days day = floor<days>(value);
  const year_month_day date{day};
  const hh_mm_ss time{floor<seconds>(value - day)};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                static_cast<int>(time.seconds().count()));
  return nlohmann::json(text).dump();
}

std::optional<LocalDateTime> JsonHelper::DateFromJson(std::string_view json) {
  using namespace std::chrono;
  // With exceptions off, malformed JSON yields a discarded value, which the string test below
  // rejects.
  const nlohmann::json parsed = nlohmann::json::parse(json, nullptr, false);
  if (!parsed.is_string()) return std::nullopt;
  const std::string text = parsed.get<std::string>();
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0, used = 0;
  // %n stores the number of characters read and does not count towards the 6: for
  // "2026-12-30T10:00:00.25" used is 19 and the rest is ".25". A trailing "Z" or offset is refused
  // below.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &y, &mo, &d, &h, &mi, &s, &used) != 6) return std::nullopt;
  // A fraction of a second may follow; nothing else.
  const std::string_view rest = std::string_view(text).substr(static_cast<std::size_t>(used));
  if (!rest.empty() && (rest.front() != '.' || rest.find_first_not_of("0123456789", 1) != std::string_view::npos))
    return std::nullopt;
  const year_month_day date{year{y}, month(static_cast<unsigned>(mo)), day(static_cast<unsigned>(d))};
  // An impossible day has to be refused here, since the conversion below would roll 2025-02-29
  // over to March 1.
  if (y < 1 || !date.ok() || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0) return std::nullopt;
  return LocalDateTime{local_days{date} + hours{h} + minutes{mi} + seconds{s}};
}

void JsonHelper::ConvertToJson(engine::KeyValueStore& store, std::string_view key, LocalDateTime value) {
  const std::string json = DateToJson(value);
  engine::log::Info(engine::Format("{0}: {1}", key, json));
  store.SetString(key, json);
}

LocalDateTime JsonHelper::ConvertDateFromJson(const engine::KeyValueStore& store, std::string_view key, LocalDateTime now) {
  const std::string json = store.GetString(key);
  if (json.empty()) return now;
  if (const std::optional<LocalDateTime> date = DateFromJson(json)) return *date;
  engine::log::Warning(engine::Format("{0} does not hold a date: {1}", key, json));
  return now;
}

}  // namespace tt
