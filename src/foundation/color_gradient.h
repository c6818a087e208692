#pragma once

#include <vector>

#include <glm/vec4.hpp>

namespace tt {

class JsonField;

// Colour keys along a line, from time 0 at its start to 1 at its end.
struct ColorGradient {
  struct Key {
    float time;
    glm::vec4 color;  // rgba, 0..1
  };
  std::vector<Key> Keys;

  // A list of {"time", "color"}; fails unless it has a key and the times climb within 0..1.
  static ColorGradient Parse(const JsonField& field);
};

}  // namespace tt
