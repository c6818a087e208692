// A level file and the walks between stages, read from the same input against the shipped stages:
// each loads or is refused with std::runtime_error, nothing else.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include "fuzz/fuzz_application.h"
#include "level/level_loader.h"
#include "platform/storage/data_folder.h"

namespace tt::fuzz {
namespace {

const engine::DataFolder& Levels() {
  static const engine::DataFolder folder = [] {
    const std::filesystem::path levels = FuzzApplication::Get().app().resources() / "levels";
    std::filesystem::create_directories(levels);
    std::filesystem::copy(std::filesystem::path(TT_SOURCE_DATA) / "levels" / "stages", levels / "stages");
    return engine::DataFolder(levels);
  }();
  return folder;
}

}  // namespace
}  // namespace tt::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const engine::DataFolder& levels = tt::fuzz::Levels();
  levels.WriteAll("levels/siege.json", input);
  levels.WriteAll("between_stages.json", input);
  try {
    tt::LoadLevel("siege");
  } catch (const std::runtime_error&) {
  }
  try {
    tt::LoadBetweenStagesPaths();
  } catch (const std::runtime_error&) {
  }
  return 0;
}
