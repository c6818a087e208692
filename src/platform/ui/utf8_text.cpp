/*
 * Decodes UTF-8 forward one code point at a time and finds the start of the last one from the end.
 * The lead byte gives the sequence's length, its first bits and the smallest value that length may
 * encode.
 */
#include "platform/ui/utf8_text.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

char32_t DecodeUtf8(std::string_view text, std::size_t& at) {
  // Needs `at` below text.size(); callers check that before each call.
  const auto lead = static_cast<unsigned char>(text[at]);
  int length = 0;
  char32_t value = 0;
  char32_t smallest = 0;
  if (lead < 0x80) {
    ++at;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, value = lead & 0x1F, smallest = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, value = lead & 0x0F, smallest = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, value = lead & 0x07, smallest = 0x10000;
  } else {
    ++at;
    return kReplacement;
  }
  // A sequence cut off by the end must not be read past it: a final E2 82 gives two replacements,
  // one per byte.
  if (at + static_cast<std::size_t>(length) > text.size()) {
    ++at;
    return kReplacement;
  }
  for (int i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
    if (!IsContinuation(byte)) {
      ++at;
      return kReplacement;
    }
    // Six bits per byte: E2 82 AC goes from 0x2 to 0x82 to 0x20AC, the euro sign.
    value = (value << 6) | (byte & 0x3F);
  }
  // Rejects overlong forms, surrogates and values beyond Unicode: C0 80 would decode to 0, which
  // is below 0x80.
  if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    ++at;
    return kReplacement;
  }
  at += static_cast<std::size_t>(length);
  return value;
}

std::size_t LastCodepointStart(std::string_view text) {
  // On empty text this would wrap around.
  std::size_t start = text.size() - 1;
  // A code point has at most three continuation bytes.
  for (int i = 0; i < 3 && start > 0 && IsContinuation(static_cast<unsigned char>(text[start])); ++i) --start;
  return start;
}

}  // namespace engine
