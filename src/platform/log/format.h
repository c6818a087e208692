#pragma once

#include <array>
#include <charconv>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

namespace format_detail {

// Shortest text that reads back as the same value: 1.5 -> "1.5", 3.0 -> "3".
std::string ShortestText(float value);
std::string ShortestText(double value);
std::string ShortestText(long double value);

// Integers operator<< writes as digits (not bool or the character types), which to_chars
// writes alike without building a stream: names are numbered by the thousand as an army wakes.
template <typename T>
inline constexpr bool kWrittenAsDigits =
    std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
    !std::is_same_v<T, signed char> && !std::is_same_v<T, unsigned char> && !std::is_same_v<T, wchar_t> &&
    !std::is_same_v<T, char8_t> && !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t>;

template <typename T>
std::string ToText(const T& value) {
  if constexpr (std::is_floating_point_v<T>) {
    return ShortestText(value);
  } else if constexpr (kWrittenAsDigits<T>) {
    char digits[24];  // a 64-bit integer's 20 digits and its sign
    return std::string(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
  } else {
    std::ostringstream out;
    out << value;
    return out.str();
  }
}

std::string Compose(std::string_view pattern, std::span<const std::string> arguments);

}  // namespace format_detail

// Composite formatting: "{0}", "{1}", ... name arguments by position, may repeat and come in any
// order; "{{" and "}}" are literal braces. Values are written with operator<<, floating-point ones
// the shortest way that round-trips. Throws std::invalid_argument, naming the pattern, for a
// placeholder without an argument or a brace that belongs to no placeholder.
template <typename... Args>
std::string Format(std::string_view pattern, const Args&... args) {
  const std::array<std::string, sizeof...(Args)> texts{format_detail::ToText(args)...};
  return format_detail::Compose(pattern, texts);
}

}  // namespace engine
