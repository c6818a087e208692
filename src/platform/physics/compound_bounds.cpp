#include "platform/physics/compound_bounds.h"

namespace engine {

namespace {

// The local bounds are protected members of every compound.
struct LocalBounds final : btCompoundShape {
  static const btVector3& Min(const btCompoundShape& shape) { return shape.*(&LocalBounds::m_localAabbMin); }
  static const btVector3& Max(const btCompoundShape& shape) { return shape.*(&LocalBounds::m_localAabbMax); }
};

}  // namespace

CompoundBounds CompoundBounds::Of(const btCompoundShape& shape) {
  CompoundBounds bounds;
  // In Bullet's own order of operations, so that the results agree to the bit.
  if (shape.getNumChildShapes() > 0) {
    bounds.halfExtents = btScalar(0.5) * (LocalBounds::Max(shape) - LocalBounds::Min(shape));
    bounds.center = btScalar(0.5) * (LocalBounds::Max(shape) + LocalBounds::Min(shape));
  }
  const btScalar margin = shape.getMargin();
  bounds.halfExtents += btVector3(margin, margin, margin);
  return bounds;
}

}  // namespace engine
