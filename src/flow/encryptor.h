#pragma once

#include <string>
#include <string_view>

// The save file's Base64 step: standard alphabet, '=' padding, no line breaks. Despite the
// name nothing is enciphered. Both directions answer any failure with the empty text.
namespace tt::Encryptor {

// Empty for empty text and for text that is not valid UTF-8.
std::string EncryptBase64(std::string_view text);

// Strict: empty unless `base64` is whole groups of four alphabet characters, with '=' only as
// the padding of the last group and no stray bits before it, and the bytes are valid UTF-8.
std::string DecryptBase64(std::string_view base64);

}  // namespace tt::Encryptor
