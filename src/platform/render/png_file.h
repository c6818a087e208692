#pragma once

#include <filesystem>
#include <optional>

#include "platform/render/pixel_image.h"

namespace engine {

// Throws std::runtime_error naming the file when it cannot be written.
void WritePng(const std::filesystem::path& file, const PixelImage& image);
// Nothing when the file is missing or not an image.
std::optional<PixelImage> ReadPng(const std::filesystem::path& file);

}  // namespace engine
