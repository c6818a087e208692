/*
 * Checks the conversion of UTF-8 text to base64 and back against known pairs in both directions.
 * Both conversions are strict: bytes that are not valid UTF-8 are refused when encoding, and
 * decoding refuses malformed base64 as well as well-formed base64 whose bytes are not UTF-8.
 */
#include "flow/encryptor.h"

#include <string>

#include <gtest/gtest.h>

namespace tt {
namespace {

struct Pair {
  std::string text;
  std::string base64;
};

// RFC 4648's vectors for every padding length, and multi-byte UTF-8 (checked with base64 -w0).
const Pair kPairs[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    {"\xC3\x9C" "n\xC3\xAF \xE2\x9C\x93 \xF0\x9F\x98\x80", "w5xuw68g4pyTIPCfmIA="},
    {"?>~", "Pz5+"},
    {"\x7F\x7F?", "f38/"},
};

TEST(EncryptorTest, EncodesAndDecodesWithTheStandardAlphabetAndPadding) {
  for (const Pair& pair : kPairs) {
    EXPECT_EQ(Encryptor::EncryptBase64(pair.text), pair.base64) << pair.text;
    EXPECT_EQ(Encryptor::DecryptBase64(pair.base64), pair.text) << pair.base64;
  }
}

TEST(EncryptorTest, RefusesTextThatIsNotUtf8) {
  // In order: a byte that UTF-8 never uses, a two-byte character cut short, an overlong NUL, the
  // surrogate U+D800 and U+110000, one past the last code point.
  for (const std::string bad : {"\xFF", "a\xC3", "\xC0\x80", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    EXPECT_EQ(Encryptor::EncryptBase64(bad), "") << testing::PrintToString(bad);
  }
}

TEST(EncryptorTest, DecodingAnythingButStrictBase64OfUtf8GivesTheEmptyText) {
  // The first group breaks the base64 form and the last four decode to bytes that are not UTF-8.
  // For stray bits, \"Zh==\" carries 011001 100001: the first eight bits are 'f' and the remaining
  // 0001 should be zero, as in \"Zg==\".
  const struct {
    const char* base64;
    const char* fault;
  } cases[] = {
      {"!!!", "outside the alphabet"},
      {"Zm9v!A==", "outside the alphabet"},
      {"Zm-v", "URL-safe alphabet"},
      {"Zm9v\n", "line end"},
      {"Zm9v Zg==", "space"},
      {"Zg", "padding left off"},
      {"Zg=", "wrong length"},
      {"Zm9vY", "wrong length"},
      {"Z===", "three padding characters"},
      {"====", "only padding"},
      {"=Zg=", "padding in front"},
      {"Zg==Zg==", "padding inside"},
      {"Zh==", "stray bits before the padding"},
      {"Zm9=", "stray bits before the padding"},
      {"//4=", "bytes FF FE"},
      {"wIA=", "overlong NUL"},
      {"7aCA", "surrogate"},
      {"9JCAgA==", "beyond U+10FFFF"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Encryptor::DecryptBase64(c.base64), "") << c.base64 << " (" << c.fault << ")";
  }
}

}  // namespace
}  // namespace tt
