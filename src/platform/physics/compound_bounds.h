#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>

namespace engine {

// A compound shape's bounds in its own space, as Bullet keeps them, so that a body moved by
// code can have its world bounds worked out without a call into the shape: the very numbers
// btCompoundShape::getAabb gives, for a shape whose children stay as they are.
struct CompoundBounds {
  btVector3 center{0, 0, 0};
  btVector3 halfExtents{0, 0, 0};  // the margin included

  static CompoundBounds Of(const btCompoundShape& shape);
  // World bounds at `pose`.
  void At(const btTransform& pose, btVector3& aabbMin, btVector3& aabbMax) const {
    const btMatrix3x3 turned = pose.getBasis().absolute();
    const btVector3 middle = pose(center);
    const btVector3 extent(turned[0].dot(halfExtents), turned[1].dot(halfExtents), turned[2].dot(halfExtents));
    aabbMin = middle - extent;
    aabbMax = middle + extent;
  }
};

}  // namespace engine
