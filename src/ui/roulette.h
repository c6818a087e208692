#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/ref.h"
#include "platform/ui/text.h"

namespace tt {

// One sector of the win screen's roulette.
struct RouletteMultiplier {
  int Multiplier = 1;
  // Arrow angles in degrees within -180..180 that select the sector: x <= angle < y.
  glm::vec2 AngleRange{0};
  // The sector's label, tinted while the sector is selected.
  engine::Ref<engine::Text> Text;
};

// The arrow's angle after one frame: from `z` (degrees, any turn) towards `target` along the
// shorter arc by `step` degrees, landing on the target when within a step; in (-180, 180].
float SwingArrow(float z, float target, float step);

// The first sector, in array order, whose range holds the angle; null when none does.
const RouletteMultiplier* SectorAt(const std::vector<RouletteMultiplier>& sectors, float angle);

}  // namespace tt
