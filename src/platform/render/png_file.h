#pragma once

#include <filesystem>
#include <optional>

#include "platform/render/pixel_image.h"

namespace engine {

// Throws std::runtime_error naming the file when it cannot be written or the image has no pixels
// or fewer or more bytes than its size says.
void WritePng(const std::filesystem::path& file, const PixelImage& image);
// Nothing when the file is missing or not an image.
std::optional<PixelImage> ReadPng(const std::filesystem::path& file);

}  // namespace engine
