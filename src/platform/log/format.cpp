/*
 * Builds the final text from a pattern and its already rendered arguments in one left-to-right
 * pass. Format in the header turns each value into a string, using ShortestText for floating-point
 * ones, and Compose copies literals and splices those strings in. A malformed pattern leaves
 * through Fail as an exception, so no partial text is returned.
 */
#include "platform/log/format.h"

#include <charconv>
#include <stdexcept>
#include <system_error>

namespace engine::format_detail {
namespace {

template <typename T>
std::string Shortest(T value) {
  // Enough for the longest shortest form of a long double, exponent and sign included.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating null, so the length has to come from result.ptr.
  return std::string(buffer, result.ptr);
}

[[noreturn]] void Fail(std::string_view pattern, std::string_view problem) {
  throw std::invalid_argument("Format pattern \"" + std::string(pattern) + "\": " + std::string(problem));
}

}  // namespace

std::string ShortestText(float value) { return Shortest(value); }
std::string ShortestText(double value) { return Shortest(value); }
std::string ShortestText(long double value) { return Shortest(value); }

std::string Compose(std::string_view pattern, std::span<const std::string> arguments) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Pairs are consumed from the left: "{{{0}" with argument "7" gives a literal brace, then the
    // placeholder, so "{7".
    const bool doubled = i + 1 < pattern.size() && pattern[i + 1] == c;
    if (c == '}') {
      if (!doubled) Fail(pattern, "'}' outside a placeholder (write \"}}\" for a brace)");
      out += '}';
      ++i;
    } else if (c != '{') {
      out += c;
    } else if (doubled) {
      out += '{';
      ++i;
    } else {
      const std::size_t close = pattern.find('}', i);
      if (close == std::string_view::npos) Fail(pattern, "unclosed '{' (write \"{{\" for a brace)");
      const std::string_view digits = pattern.substr(i + 1, close - i - 1);
      std::size_t index = 0;
      const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
      // The end check refuses trailing characters such as "{0:x}"; an index too large for size_t
      // arrives as an error code.
      if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        Fail(pattern, "placeholder {" + std::string(digits) + "} is not an argument number");
      }
      if (index >= arguments.size()) {
        Fail(pattern, "placeholder {" + std::string(digits) + "} has no argument (" +
                          std::to_string(arguments.size()) + " given)");
      }
      // Inserted text is not scanned again, so braces inside an argument stay as they are.
      out += arguments[index];
      i = close;
    }
  }
  return out;
}

}  // namespace engine::format_detail
