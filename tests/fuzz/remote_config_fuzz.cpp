// A downloaded remote configuration document, and every reader of the values it holds.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "flow/remote_value_format.h"
#include "fuzz/fuzz_require.h"
#include "platform/services/remote_config_document.h"
#include "platform/services/remote_config_value.h"

namespace tt::fuzz {
namespace {

// Puts one text through the lenient conversions and the strict format readers alike, since both
// kinds of reader can meet the same stored value.
void ReadValue(std::string_view text) {
  namespace format = RemoteValueFormat;
  Require(std::isfinite(engine::DoubleFromText(text)), "a remote double is finite");
  engine::Int64FromText(text);
  for (std::string_view entry : format::Entries(text)) Require(!entry.empty(), "entries are never empty");
  // A strict reader may refuse a text with RemoteValueFormatError. Any other exception passes
  // through this lambda and out of the fuzz entry point, which ends the run as a failure.
  const auto reading = [&](auto read) {
    try {
      read();
    } catch (const RemoteValueFormatError&) {
    }
  };
  reading([&] { format::Integer("key", text); });
  reading([&] { format::Number("key", text); });
  reading([&] { format::Range("key", text); });
  reading([&] { format::IntegerList("key", text); });
}

}  // namespace
}  // namespace tt::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // The raw input is read as a value first, so the readers get arbitrary bytes even when the input
  // does not parse as a document.
  tt::fuzz::ReadValue(input);
  engine::RemoteConfigValues values;
  try {
    values = engine::ParseRemoteConfigDocument(input);
  } catch (const std::runtime_error&) {
    return 0;
  }
  for (const auto& [key, text] : values) tt::fuzz::ReadValue(text);
  return 0;
}
