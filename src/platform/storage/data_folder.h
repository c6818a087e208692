#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// $XDG_DATA_HOME/trooptrail when XDG_DATA_HOME is absolute, else $HOME/.local/share/trooptrail.
// Throws std::runtime_error when neither variable gives a folder.
std::filesystem::path DefaultDataFolder();

// The app's private data folder. Names are paths relative to the folder ("prefs.json",
// "analytics/events.jsonl"); one leading '/' is read as the folder itself, so "/kzpp" is "kzpp".
// A name that is empty, absolute after that, or has a ".." component throws std::invalid_argument.
// Calls share no state but the disk, so any thread may use it; of two concurrent writes of one
// name, one wins whole.
class DataFolder {
 public:
  // Creates the folder and its parents if missing; throws std::runtime_error naming it on failure.
  explicit DataFolder(const std::filesystem::path& root);

  // Absolute.
  const std::filesystem::path& Root() const { return root_; }

  bool Exists(std::string_view name) const;
  // The bytes as stored; std::nullopt when there is no such file. Other failures throw
  // std::runtime_error naming the file.
  std::optional<std::string> ReadAll(std::string_view name) const;
  // Replaces the file as a whole: readers see the old content or the new, never a mix, even if
  // the process dies or the disk fills up mid-write. Creates missing subfolders. Throws
  // std::runtime_error naming the file, with the old content left in place.
  void WriteAll(std::string_view name, std::string_view content) const;
  // Replaces `to` if it exists. Throws std::runtime_error naming both.
  void Rename(std::string_view from, std::string_view to) const;
  // False when there was nothing to remove.
  bool Remove(std::string_view name) const;
  // Empties the folder; the folder itself stays.
  void RemoveAll() const;

  // Where a name lives, for messages and for libraries that want a path; checks the name as above.
  std::filesystem::path PathOf(std::string_view name) const;

 private:
  std::filesystem::path root_;
};

}  // namespace engine
