#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "platform/storage/data_folder.h"

namespace engine {

// Persistent integers and texts kept in one JSON file of a data folder. Changes live in memory
// until Save; whatever was not saved is gone on the next start. Main thread only.
class KeyValueStore {
 public:
  // Loads the file if there is one. A file that cannot be read or is not a store is renamed to
  // "<file_name>.bad", a warning is logged, and the store starts empty.
  explicit KeyValueStore(DataFolder folder, std::string file_name = "prefs.json");

  // A key holding the other type reads as the default.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = "") const;
  // Replaces the key's value, whatever its type was.
  void SetInt(std::string_view key, int value);
  // Texts must be UTF-8, or Save fails.
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Replaces the file atomically (DataFolder::WriteAll). Throws std::runtime_error naming the file.
  void Save() const;

 private:
  using Value = std::variant<int, std::string>;

  void Load();
  void SetAside(std::string_view reason);

  DataFolder folder_;
  std::string file_name_;
  std::map<std::string, Value, std::less<>> values_;
};

}  // namespace engine
