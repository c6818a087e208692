#pragma once

#include <optional>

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

  // The part of the screen free of notches and rounded corners, in pixels from the bottom-left
  // corner. A desktop window has none of those: unless set, it is the whole screen.
  struct SafeArea {
    glm::vec2 position{0};
    glm::vec2 size{0};
  };
  SafeArea safeArea() const { return safeArea_.value_or(SafeArea{{0, 0}, glm::vec2(size_)}); }
  void SetSafeArea(SafeArea area) { safeArea_ = area; }

 private:
  glm::ivec2 size_ = kDefaultSize;
  std::optional<SafeArea> safeArea_;
};

}  // namespace engine
