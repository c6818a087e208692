#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace tt {

struct IntegerRange {
  std::int64_t Lowest = 0;
  std::int64_t Highest = 0;

  bool Holds(std::int64_t value) const { return value >= Lowest && value <= Highest; }
};

// The range every integer of a remote value must lie in for the game to play it; a value outside
// is a format error like any malformed one. Each integer of a list, a range or a level switch
// is checked on its own.
struct RemoteIntegerRule {
  std::string_view Key;
  // Which entries of the value: "" for all of them; "X" and "+" for the multiplying and the
  // adding entries of a bush parameter list (an entry with another first character multiplies).
  std::string_view Entries;
  IntegerRange Range;
  std::string_view Why;
};

namespace RemoteValueRanges {

// The one table of them, in the order of the key table; data/README.md shows it.
std::span<const RemoteIntegerRule> Rules();
// The range of the key's entries, or nothing for a key that holds no integers.
std::optional<IntegerRange> Of(std::string_view key, std::string_view entries = "");

}  // namespace RemoteValueRanges
}  // namespace tt
