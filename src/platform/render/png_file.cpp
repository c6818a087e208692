/*
 * Converts between PixelImage and image files through the stb libraries. A failed write throws,
 * while a failed read returns nothing.
 */
#include "platform/render/png_file.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <stdexcept>
#include <string>

namespace engine {

void WritePng(const std::filesystem::path& file, const PixelImage& image) {
  // The encoder gets only a pointer and a stride, so a buffer that is too short would be read past
  // its end. An image of 2x3 pixels needs exactly 24 bytes.
  if (image.width <= 0 || image.height <= 0 ||
      image.rgba.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 4) {
    throw std::runtime_error("could not write " + file.string() + ": the image of " + std::to_string(image.width) +
                             "x" + std::to_string(image.height) + " pixels has " + std::to_string(image.rgba.size()) +
                             " bytes");
  }
  if (stbi_write_png(file.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4) == 0) {
    throw std::runtime_error("could not write " + file.string());
  }
}

std::optional<PixelImage> ReadPng(const std::filesystem::path& file) {
  PixelImage image;
  int channels = 0;
  // The final 4 asks for RGBA whatever the file holds, so the copy below can count on four bytes a
  // pixel.
  stbi_uc* pixels = stbi_load(file.c_str(), &image.width, &image.height, &channels, 4);
  if (!pixels) return std::nullopt;
  image.rgba.assign(pixels, pixels + static_cast<size_t>(image.width) * image.height * 4);
  stbi_image_free(pixels);
  return image;
}

}  // namespace engine
