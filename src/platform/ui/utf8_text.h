#pragma once

#include <cstddef>
#include <string_view>

namespace engine {

// The code point starting at `at`, moving `at` past it. A malformed sequence yields U+FFFD
// and moves on by one byte, so every string can be walked to its end.
char32_t DecodeUtf8(std::string_view text, std::size_t& at);

// Where the last code point of a non-empty text starts.
std::size_t LastCodepointStart(std::string_view text);

}  // namespace engine
