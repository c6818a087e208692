/*
 * Steps the roulette's arrow around the circle and looks up the sector under it, without keeping
 * any state.
 */
#include "ui/roulette.h"

#include "foundation/math_helper.h"
#include "platform/math/scalar.h"

namespace tt {

float SwingArrow(float z, float target, float step) {
  const float d = engine::DeltaAngle(z, target);
  // From 170 towards -170 with step 15, d is 20, so 185 becomes -175.
  const float angle = (-step < d && d < step) ? target : (d >= 0 ? z + step : z - step);
  return MathHelper::NormalizeAngle180(angle);
}

const RouletteMultiplier* SectorAt(const std::vector<RouletteMultiplier>& sectors, float angle) {
  for (const RouletteMultiplier& sector : sectors)
    if (sector.AngleRange.x <= angle && angle < sector.AngleRange.y) return &sector;
  return nullptr;
}

}  // namespace tt
