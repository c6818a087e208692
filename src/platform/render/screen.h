#pragma once

#include <glm/vec2.hpp>

#include "platform/core/world.h"

namespace engine {

// The size in pixels of what the world is drawn to: the window's drawable area, kept current by
// the window; a headless world keeps whatever it is given, so cameras still map points the way
// a window of that size would.
class Screen final : public WorldSystem {
 public:
  static constexpr glm::ivec2 kDefaultSize{540, 960};

  explicit Screen(World&) {}

  glm::ivec2 size() const { return size_; }
  int width() const { return size_.x; }
  int height() const { return size_.y; }
  // Sizes below one pixel are raised to one, so aspect ratios stay finite.
  void SetSize(glm::ivec2 pixels);

 private:
  glm::ivec2 size_ = kDefaultSize;
};

}  // namespace engine
