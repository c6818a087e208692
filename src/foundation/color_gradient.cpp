/*
 * Reads a list of colour keys and checks each one as it arrives, so a failure names the exact
 * entry.
 */
#include "foundation/color_gradient.h"

#include "foundation/json_field.h"

namespace tt {

ColorGradient ColorGradient::Parse(const JsonField& field) {
  ColorGradient gradient;
  for (std::size_t i = 0; i < field.Size(); ++i) {
    const JsonField key = field[i];
    const float time = key["time"].As<float>();
    if (time < 0 || time > 1) key["time"].Fail("should be within 0..1");
    // Only a step backwards fails: times 0, 0.5, 0.5, 1 are accepted.
    if (!gradient.Keys.empty() && time < gradient.Keys.back().time) key["time"].Fail("is before the key above it");
    gradient.Keys.push_back({time, key["color"].As<glm::vec4>()});
  }
  if (gradient.Keys.empty()) field.Fail("is empty");
  return gradient;
}

}  // namespace tt
