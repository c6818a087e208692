#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

// The whole content of a regular file of at most `maxBytes` bytes, for files the game does not
// own (a size check on a device or a pipe could never end). Throws std::runtime_error with the
// reason ("no such file", "larger than ..."); the reason does not repeat the path.
std::string ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes);

}  // namespace engine
