#pragma once

#include <locale>
#include <string>
#include <string_view>

namespace engine {

// Whole numbers the way the game shows them: digits in groups of three, as 1,234,567.
std::string FormatThousands(int value, std::string_view separator);
// With the thousands separator of the user's locale.
std::string FormatThousands(int value);

// A locale's thousands separator in UTF-8, or "," when the locale does not group digits
// (as the C locale does).
std::string ThousandsSeparatorOf(const std::locale& locale);

}  // namespace engine
