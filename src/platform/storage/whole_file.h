#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Whole-file I/O on the OS calls, for DataFolder. Errors throw std::runtime_error naming the file.
namespace engine::whole_file {

// std::nullopt when the file does not exist.
std::optional<std::string> Read(const std::filesystem::path& path);

// Writes a temporary file beside `path`, syncs it to the disk and renames it over `path`, so the
// old content survives any failure up to the rename. The temporary file never outlives the call.
void WriteAtomically(const std::filesystem::path& path, std::string_view content);

}  // namespace engine::whole_file
