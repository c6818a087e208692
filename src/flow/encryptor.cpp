/*
 * Converts UTF-8 text to Base64 and back, three bytes to four six-bit digits, through one alphabet
 * string in which a character's position is its digit value. The encoding is checked before the
 * text is encoded and again after it is decoded, so text that is accepted comes back unchanged.
 */
#include "flow/encryptor.h"

#include <cstddef>
#include <cstdint>

#include "flow/utf8.h"

namespace tt::Encryptor {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// -1 for anything outside the alphabet, '=' included.
int SextetOf(char c) {
  const std::size_t found = kAlphabet.find(c);
  return found == std::string_view::npos ? -1 : static_cast<int>(found);
}

}  // namespace

std::string EncryptBase64(std::string_view text) {
  if (!IsValidUtf8(text)) return {};
  std::string out;
  out.reserve((text.size() + 2) / 3 * 4);
  for (std::size_t i = 0; i < text.size(); i += 3) {
    const std::size_t count = text.size() - i < 3 ? text.size() - i : 3;
    std::uint32_t group = 0;
    for (std::size_t k = 0; k < 3; ++k) {
      // Without the cast a byte above 127 could turn negative and overwrite the earlier bytes with
      // ones.
      group = group << 8 | (k < count ? static_cast<unsigned char>(text[i + k]) : 0u);
    }
    for (std::size_t k = 0; k < 4; ++k) {
      // `count` bytes fill count + 1 digits: "A" alone makes the group 0x410000, which gives Q, Q
      // and two '='.
      out += k <= count ? kAlphabet[group >> (18 - 6 * k) & 0x3F] : '=';
    }
  }
  return out;
}

std::string DecryptBase64(std::string_view base64) {
  if (base64.size() % 4 != 0) return {};
  std::size_t padding = 0;
  while (padding < 2 && padding < base64.size() && base64[base64.size() - 1 - padding] == '=') ++padding;
  const std::size_t digits = base64.size() - padding;
  std::string bytes;
  bytes.reserve(digits * 3 / 4);
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (std::size_t i = 0; i < digits; ++i) {
    const int sextet = SextetOf(base64[i]);
    if (sextet < 0) return {};
    bits = bits << 6 | static_cast<std::uint32_t>(sextet);
    bitCount += 6;
    if (bitCount >= 8) {
      bitCount -= 8;
      bytes += static_cast<char>(bits >> bitCount & 0xFF);
      // Keeps only the bits not yet written: after "QQ" the 12 bits are 1040, 1040 >> 4 gives 65,
      // and four zero bits stay.
      bits &= (1u << bitCount) - 1;
    }
  }
  // The bits left over fill out the last byte; an encoder always leaves them zero.
  if (bits != 0) return {};
  if (!IsValidUtf8(bytes)) return {};
  return bytes;
}

}  // namespace tt::Encryptor
