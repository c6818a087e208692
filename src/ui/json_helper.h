#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "flow/year_one_minutes.h"

namespace engine {
class KeyValueStore;
}  // namespace engine

namespace tt {

// Dates of the rate-us prompt in the key-value store: the JSON text of a local date-time, an
// ISO 8601 string such as "\"2026-12-30T10:00:00\"" (whole seconds).
struct JsonHelper {
  static std::string DateToJson(LocalDateTime value);
  // None for a text that is not such a string, or a date outside the years 1 to 9999.
  static std::optional<LocalDateTime> DateFromJson(std::string_view json);

  // Stores the value's text under the key (the caller saves the store) and logs it.
  static void ConvertToJson(engine::KeyValueStore& store, std::string_view key, LocalDateTime value);
  // The key's date; `now` when the key is missing or empty, and when its text does not read
  // (with a warning), so a damaged entry never keeps the prompt away.
  static LocalDateTime ConvertDateFromJson(const engine::KeyValueStore& store, std::string_view key, LocalDateTime now);
};

}  // namespace tt
