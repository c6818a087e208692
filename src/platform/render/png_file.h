#pragma once

#include <filesystem>
#include <optional>

#include "platform/render/image.h"

namespace engine {

// Throws std::runtime_error naming the file when it cannot be written.
void WritePng(const std::filesystem::path& file, const Image& image);
// Nothing when the file is missing or not an image.
std::optional<Image> ReadPng(const std::filesystem::path& file);

}  // namespace engine
