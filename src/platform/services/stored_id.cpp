/*
 * Makes random ids and keeps them in files. StoredId returns a file's text only if it passes
 * IsUuid; otherwise it writes a fresh RandomUuid there, so later calls find the same id.
 */
#include "platform/services/stored_id.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>

namespace engine {
namespace {

bool IsUuid(std::string_view text) {
  // Here x stands for a lower-case hex digit and y for 8, 9, a or b. Upper case, or a newline
  // after the id, makes the text count as no id.
  constexpr std::string_view kShape = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
  if (text.size() != kShape.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    switch (kShape[i]) {
      case '-':
      case '4':
        if (c != kShape[i]) return false;
        break;
      case 'y':
        if (c != '8' && c != '9' && c != 'a' && c != 'b') return false;
        break;
      default:
        if (!hex) return false;
    }
  }
  return true;
}

}  // namespace

std::string RandomUuid() {
  std::random_device source;
  std::array<std::uint8_t, 16> bytes{};
  for (auto& byte : bytes) byte = static_cast<std::uint8_t>(source());
  // The mask keeps the low four random bits, so 0xb7 becomes 0x47 and the third group starts with
  // 4.
  bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0f) | 0x40);  // version 4
  // Only the top two bits are fixed: 0xff becomes 0xbf, so the fourth group starts with 8, 9, a or
  // b.
  bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3f) | 0x80);  // RFC 4122 variant
  constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) text += '-';
    text += kHex[bytes[i] >> 4];
    text += kHex[bytes[i] & 0x0f];
  }
  return text;
}

std::string StoredId(const DataFolder& folder, std::string_view name) {
  const std::optional<std::string> stored = folder.ReadAll(name);
  if (stored && IsUuid(*stored)) return *stored;
  std::string made = RandomUuid();
  folder.WriteAll(name, made);
  return made;
}

}  // namespace engine
