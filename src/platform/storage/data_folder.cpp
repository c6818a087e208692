/*
 * Maps names to paths under one root folder and does the file work there. Methods that take a name
 * go through PathOf first, so a bad name throws before the disk is touched; whole_file then does
 * the reading and writing. Creating, renaming and removing collect errors in an error_code and
 * turn them into std::runtime_error with the path in the text.
 */
#include "platform/storage/data_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "platform/storage/whole_file.h"

namespace engine {
namespace {

constexpr const char* kAppFolder = "trooptrail";

[[noreturn]] void RefuseName(std::string_view name, std::string_view reason) {
  throw std::invalid_argument("Data file name \"" + std::string(name) + "\" " + std::string(reason));
}

void ThrowIfFailed(const std::error_code& error, std::string_view action, const std::filesystem::path& path) {
  if (error) throw std::runtime_error("Cannot " + std::string(action) + " " + path.string() + ": " + error.message());
}

}  // namespace

std::filesystem::path DefaultDataFolder() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  // Relative values are invalid by the XDG rules and must be ignored.
  if (data_home != nullptr && std::filesystem::path(data_home).is_absolute()) {
    return std::filesystem::path(data_home) / kAppFolder;
  }
  const char* home = std::getenv("HOME");
  // An empty HOME counts as unset, since joining to it would give a path relative to the working
  // directory.
  if (home == nullptr || *home == '\0') {
    throw std::runtime_error("No data folder: neither XDG_DATA_HOME nor HOME is set");
  }
  return std::filesystem::path(home) / ".local" / "share" / kAppFolder;
}

// The root is made absolute at once, so a later change of working directory does not move the
// folder.
DataFolder::DataFolder(const std::filesystem::path& root) : root_(std::filesystem::absolute(root)) {
  std::error_code error;
  std::filesystem::create_directories(root_, error);
  ThrowIfFailed(error, "create data folder", root_);
  if (!std::filesystem::is_directory(root_, error)) {
    throw std::runtime_error("Cannot create data folder " + root_.string() + ": not a folder");
  }
}

bool DataFolder::Exists(std::string_view name) const {
  std::error_code error;
  // A folder under that name, or a failed lookup, also answers false.
  return std::filesystem::is_regular_file(PathOf(name), error);
}

std::optional<std::string> DataFolder::ReadAll(std::string_view name) const {
  return whole_file::Read(PathOf(name));
}

void DataFolder::WriteAll(std::string_view name, std::string_view content) const {
  const std::filesystem::path path = PathOf(name);
  std::error_code error;
  // The subfolder has to exist first, because WriteAtomically creates its temporary file beside
  // the target.
  std::filesystem::create_directories(path.parent_path(), error);
  ThrowIfFailed(error, "write", path);
  whole_file::WriteAtomically(path, content);
}

void DataFolder::Rename(std::string_view from, std::string_view to) const {
  const std::filesystem::path source = PathOf(from);
  const std::filesystem::path target = PathOf(to);
  std::error_code error;
  std::filesystem::rename(source, target, error);
  if (error) {
    throw std::runtime_error("Cannot rename " + source.string() + " to " + target.string() + ": " + error.message());
  }
}

bool DataFolder::Remove(std::string_view name) const {
  const std::filesystem::path path = PathOf(name);
  std::error_code error;
  // A missing file sets no error and gives false. An empty folder under that name is removed as
  // well.
  const bool removed = std::filesystem::remove(path, error);
  ThrowIfFailed(error, "remove", path);
  return removed;
}

void DataFolder::RemoveAll() const {
  std::error_code error;
  std::filesystem::directory_iterator entries(root_, error);
  ThrowIfFailed(error, "list", root_);
  for (const auto& entry : entries) {
    std::filesystem::remove_all(entry.path(), error);
    ThrowIfFailed(error, "remove", entry.path());
  }
}

std::filesystem::path DataFolder::PathOf(std::string_view name) const {
  std::string_view relative = name;
  // Only one slash is dropped: "/kzpp" becomes "kzpp", while "//kzpp" keeps a root and is refused
  // below.
  if (relative.starts_with('/')) relative.remove_prefix(1);
  // The OS calls take C strings, so a NUL inside the name would cut the path short and reach a
  // different file.
  if (relative.find('\0') != std::string_view::npos) RefuseName(name, "contains a NUL byte");
  const std::filesystem::path path(relative);
  if (path.has_root_path()) RefuseName(name, "is absolute");
  // This looks at the components before normalising folds them away, so "a/../b" is refused
  // although it would come to "b".
  for (const auto& part : path) {
    if (part == "..") RefuseName(name, "leaves the data folder");
  }
  const std::filesystem::path normal = path.lexically_normal();
  // "." normalises to itself and "a/" has no filename, so neither can stand for a file.
  if (normal.empty() || normal == "." || !normal.has_filename()) RefuseName(name, "names no file");
  return root_ / normal;
}

}  // namespace engine
