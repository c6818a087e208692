#pragma once

#include <string_view>

namespace tt {

// Well-formed UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool IsValidUtf8(std::string_view bytes);

}  // namespace tt
