#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// Remote values arrive as text; a key maps to the text of its value.
using RemoteConfigValues = std::map<std::string, std::string, std::less<>>;

// A default as the game registers it.
using RemoteConfigDefault = std::variant<std::string, std::int64_t, double>;

// The text a default reads as: decimal for integers, the shortest form that reads back the same
// for doubles ("1.5", "3", "1e-07").
std::string DefaultText(const RemoteConfigDefault& value);

// The whole text as a decimal integer ("-12"), else 0: no spaces, no '+', no fraction, nothing
// outside the 64-bit range.
std::int64_t Int64FromText(std::string_view text);
// The whole text as a finite decimal number with '.' whatever the locale ("2.5", "1e3", "-4"),
// else 0.
double DoubleFromText(std::string_view text);

}  // namespace engine
