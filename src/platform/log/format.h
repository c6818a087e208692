#pragma once

#include <array>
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

template <typename T>
std::string ToText(const T& value) {
  if constexpr (std::is_floating_point_v<T>) {
    return ShortestText(value);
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
