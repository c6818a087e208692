/*
 * Writes integers with a separator between groups of three digits, and finds that separator in a
 * locale. The one-argument FormatThousands takes the user's separator, which is looked up once and
 * kept for the rest of the run.
 */
#include "platform/ui/format_thousands.h"

#include <cstdint>
#include <stdexcept>

namespace engine {
namespace {

// Encodes one code point in one to four bytes: the lead byte carries the length and the top bits,
// each later byte six more. U+202F becomes E2 80 AF.
std::string Utf8(wchar_t character) {
  const auto code = static_cast<std::uint32_t>(character);
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

// The static is initialised on the first call, so a later change of the environment's locale has
// no effect.
const std::string& UserSeparator() {
  static const std::string separator = [] {
    try {
      return ThousandsSeparatorOf(std::locale(""));
    } catch (const std::runtime_error&) {
      return std::string(",");  // the environment names a locale that is not installed
    }
  }();
  return separator;
}

}  // namespace

std::string ThousandsSeparatorOf(const std::locale& locale) {
  // The wide facet, since some separators (a narrow no-break space) are not one byte.
  const auto& punctuation = std::use_facet<std::numpunct<wchar_t>>(locale);
  if (punctuation.grouping().empty()) return ",";
  return Utf8(punctuation.thousands_sep());
}

std::string FormatThousands(int value, std::string_view separator) {
  const bool negative = value < 0;
  // Widened to 64 bits before negating, because the lowest int has no positive counterpart in an
  // int.
  std::string digits = std::to_string(negative ? -static_cast<std::int64_t>(value) : value);
  std::string out = negative ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    // A separator goes in wherever a multiple of three digits remains: 1234567 gets one before
    // index 1 (six left) and one before index 4 (three left). The i > 0 test keeps 123456 from
    // starting with one.
    if (i > 0 && (digits.size() - i) % 3 == 0) out += separator;
    out += digits[i];
  }
  return out;
}

std::string FormatThousands(int value) { return FormatThousands(value, UserSeparator()); }

}  // namespace engine
