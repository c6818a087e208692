// The save file: its Base64, its JSON record and the read at start that must always give a record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "flow/encryptor.h"
#include "flow/player_progress_helper.h"
#include "flow/progress_json.h"
#include "flow/shop_items_fixture.h"
#include "fuzz/fuzz_application.h"
#include "fuzz/fuzz_require.h"
#include "platform/core/application.h"

namespace tt::fuzz {
namespace {

void CheckRecordText(const std::string& json) {
  PlayerProgress record;
  try {
    record = ProgressFromJson(json);
  } catch (const ProgressFormatError&) {
    return;
  }
  Require(!record.itemsData.empty(), "a record read has its skins entry");
  Require(ProgressFromJson(ProgressToJson(record)) == record, "a record read writes back as the same record");
}

}  // namespace
}  // namespace tt::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tt;
  using namespace tt::fuzz;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  // A save is checked against the shop's items; these stand in for the shipped ones.
  static const test::ShopItems shopItems(16);

  const std::string encoded = Encryptor::EncryptBase64(input);
  if (!encoded.empty()) Require(Encryptor::DecryptBase64(encoded) == input, "Base64 reads back what it wrote");
  const std::string decoded = Encryptor::DecryptBase64(input);
  if (!decoded.empty()) Require(Encryptor::EncryptBase64(decoded) == input, "strict Base64 has one spelling");

  CheckRecordText(std::string(input));
  CheckRecordText(decoded);

  // The file as the game finds it at start: whatever it holds, a record comes back and the file
  // then holds a readable one.
  const engine::DataFolder& folder = FuzzApplication::Get().app().persistentData();
  folder.WriteAll("kzpp", input);
  const PlayerProgress record = PlayerProgressHelper::ReadPlayerProgress();
  const std::string saved = Encryptor::DecryptBase64(folder.ReadAll("kzpp").value_or(""));
  Require(!saved.empty() && ProgressFromJson(saved) == record, "the save file holds the record read");
  return 0;
}
