#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

// RGBA8 pixels, rows from the top.
struct PixelImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  glm::u8vec4 Pixel(int x, int y) const {
    const std::uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
};

}  // namespace engine
