#pragma once

#include <stdexcept>
#include <string_view>
#include <optional>
#include <utility>
#include <vector>

#include "flow/remote_value_ranges.h"

namespace tt {

// A remote value that does not read in the format its key is used with. Raised in the
// component that reads it, which stops there.
class RemoteValueFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Readers of remote values, which all arrive as text. Numbers are in the invariant form (a point
// as decimal separator, optional sign, surrounding white space allowed).
namespace RemoteValueFormat {

// An integer in the range RemoteValueRanges gives the key. A key without one reads any 64-bit
// integer, narrowed to 32 bits by keeping the low bits, as the service's integer reads do.
int Integer(std::string_view key, std::string_view text);
int Integer(std::string_view key, std::string_view text, std::optional<IntegerRange> range);
float Number(std::string_view key, std::string_view text);
// Two integers separated by ","; empty entries are skipped, entries after the second ignored.
std::pair<int, int> Range(std::string_view key, std::string_view text);
// Integers separated by ","; an empty entry is an error.
std::vector<int> IntegerList(std::string_view key, std::string_view text);
// The entries separated by ",", empty ones skipped.
std::vector<std::string_view> Entries(std::string_view text);

}  // namespace RemoteValueFormat
}  // namespace tt
