#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "platform/ui/zeroed_allocator.h"

namespace engine {

// The interface's pixels in one texture: procedural sprites and font glyphs side by side.
// RGBA8, rows top to bottom. `version` changes whenever the pixels do, so the renderer uploads
// it again only then.
struct UiAtlas {
  int width = 0;
  int height = 0;
  // Blank until written: zero pixels, which cost nothing until touched.
  std::vector<std::uint8_t, ZeroedAllocator<std::uint8_t>> rgba;
  std::uint64_t version = 0;
};

// One textured, tinted quad of the interface, in window pixels with the origin at the top
// left. Corners go top-left, top-right, bottom-right, bottom-left, so rotated elements are
// plain quads too. A solid colour samples a white texel of the atlas.
struct UiQuad {
  std::array<glm::vec2, 4> corners;
  std::array<glm::vec2, 4> uvs;  // atlas coordinates in [0, 1]
  glm::vec4 color{1};            // multiplies the texel; alpha includes the canvas groups' opacity
};

// What the interface draws this frame, in drawing order (back to front), on top of the 3D view.
struct UiDrawList {
  const UiAtlas* atlas = nullptr;
  std::vector<UiQuad> quads;
};

}  // namespace engine
