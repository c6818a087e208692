// A stage template file: it loads or is refused with std::runtime_error, nothing else.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "fuzz/fuzz_application.h"
#include "level/level_loader.h"
#include "platform/storage/data_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const engine::DataFolder folder(tt::fuzz::FuzzApplication::Get().temp() / "stages");
  folder.WriteAll("meadow.json", std::string_view(reinterpret_cast<const char*>(data), size));
  try {
    tt::LoadStage(folder.PathOf("meadow.json"));
  } catch (const std::runtime_error&) {
  }
  return 0;
}
