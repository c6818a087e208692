// The stored settings file: any content loads or is set aside, and what loads saves and reloads
// to the same file.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/fuzz_application.h"
#include "fuzz/fuzz_require.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/key_value_store.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using tt::fuzz::Require;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  static const engine::DataFolder folder(tt::fuzz::FuzzApplication::Get().temp() / "store");
  // The folder outlives each call, so files from the previous input must go first.
  folder.RemoveAll();
  folder.WriteAll("prefs.json", input);

  // The constructor reads the file, so it has to be written before this.
  engine::KeyValueStore store(folder);
  if (folder.Exists("prefs.json.bad")) {
    Require(!folder.Exists("prefs.json"), "a refused file is moved aside");
    Require(!store.HasKey(std::string(input)), "a refused file leaves the store empty");
    return 0;
  }
  // The input also serves as a key, so lookups meet arbitrary text.
  store.GetInt(input);
  store.GetString(input);
  store.Save();
  const std::string saved = folder.ReadAll("prefs.json").value_or("");
  engine::KeyValueStore reloaded(folder);
  Require(!folder.Exists("prefs.json.bad"), "a saved store loads");
  reloaded.Save();
  // Compares two saves rather than the save with the input, whose layout may differ while its
  // values are the same.
  Require(folder.ReadAll("prefs.json").value_or("") == saved, "a saved store reloads to the same values");
  return 0;
}
