/*
 * Reads numbers and comma-separated lists out of remote texts, raising a RemoteValueFormatError
 * that names the key and quotes the text. Integer and Number trim the text and must use up all of
 * it. Range and IntegerList split first and pass each piece to Integer, so the key's range applies
 * to every number they return.
 */
#include "flow/remote_value_format.h"

#include <charconv>
#include <cstdint>
#include <string>

namespace tt::RemoteValueFormat {
namespace {

// Narrows the view without copying, so the result lasts as long as the characters behind the
// argument.
std::string_view Trimmed(std::string_view text) {
  const auto space = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; };
  while (!text.empty() && space(text.front())) text.remove_prefix(1);
  while (!text.empty() && space(text.back())) text.remove_suffix(1);
  return text;
}

[[noreturn]] void Fail(std::string_view key, std::string_view text, std::string_view what) {
  throw RemoteValueFormatError("Remote value \"" + std::string(text) + "\" of " + std::string(key) + " is not " + std::string(what));
}

std::int64_t Int64(std::string_view key, std::string_view text) {
  std::string_view digits = Trimmed(text);
  // from_chars accepts a minus sign but no plus sign, so "+20" would fail without this.
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // Reaching the end is required, which refuses "12a" and "1.5"; a number beyond 64 bits sets the
  // error.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) Fail(key, text, "an integer");
  return value;
}

}  // namespace

int Integer(std::string_view key, std::string_view text) { return Integer(key, text, RemoteValueRanges::Of(key)); }

int Integer(std::string_view key, std::string_view text, std::optional<IntegerRange> range) {
  const std::int64_t value = Int64(key, text);
  // Without a range, the low 32 bits are kept: 4294967297 gives 1.
  if (!range) return static_cast<int>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
  // Tested on the 64-bit value, so a large number cannot wrap into the range first.
  if (!range->Holds(value)) {
    Fail(key, text, "an integer from " + std::to_string(range->Lowest) + " to " + std::to_string(range->Highest));
  }
  return static_cast<int>(value);
}

float Number(std::string_view key, std::string_view text) {
  std::string_view digits = Trimmed(text);
  if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // An exponent too large for a double, as in "1e400", sets the error and is refused too.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) Fail(key, text, "a number");
  return static_cast<float>(value);
}

// The entries are views into the text, which must outlive them.
std::vector<std::string_view> Entries(std::string_view text) {
  std::vector<std::string_view> entries;
  size_t start = 0;
  // The start may equal the size after a trailing comma. "3,5," gives "3" and "5", then an empty
  // piece that is skipped, and the next start, 5, ends the loop.
  while (start <= text.size()) {
    const size_t comma = std::min(text.find(',', start), text.size());
    if (comma > start) entries.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  return entries;
}

std::pair<int, int> Range(std::string_view key, std::string_view text) {
  const std::vector<std::string_view> entries = Entries(text);
  // Further entries are ignored, so "50,200,300" gives 50 and 200.
  if (entries.size() < 2) Fail(key, text, "a range of two integers");
  return {Integer(key, entries[0]), Integer(key, entries[1])};
}

std::vector<int> IntegerList(std::string_view key, std::string_view text) {
  std::vector<int> values;
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    // Unlike Entries, empty pieces are kept and fail in Integer, so "1,,2", "1,2," and an empty
    // text are all refused, and a returned list has at least one number.
    values.push_back(Integer(key, text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start)));
    if (comma == std::string_view::npos) return values;
    start = comma + 1;
  }
}

}  // namespace tt::RemoteValueFormat
