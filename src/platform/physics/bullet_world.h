#pragma once

#include <btBulletDynamicsCommon.h>

#include "platform/physics/dynamics_world.h"
#include "platform/physics/layer_broadphase.h"

namespace engine {

// Kept in each Bullet object's (first) user index for the pair filter.
enum BodyFlags : int {
  kHasRigidbody = 1,
  kDynamic = 2,
  kHasTrigger = 4,
};

// Lets through the pairs whose layers collide and that can matter: one side dynamic, or a
// trigger touched by an object with a Rigidbody. Kinematic or static bodies meeting each other
// without a trigger make no pair. (Pairs of one layer that ignores itself never get here: the
// broadphase keeps such a layer apart.)
struct PairFilter final : btOverlapFilterCallback {
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask)) {
      return false;
    }
    const int both = static_cast<const btCollisionObject*>(a->m_clientObject)->getUserIndex() |
                     static_cast<const btCollisionObject*>(b->m_clientObject)->getUserIndex();
    return (both & kDynamic) || ((both & kHasTrigger) && (both & kHasRigidbody));
  }
};

// Bullet's world and the parts it is made of, in the order they must be built.
struct BulletWorld {
  BulletWorld() {
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // Static and kinematic bodies update their bounds themselves when they move.
    world.setForceUpdateAllAabbs(false);
  }

  PairFilter filter;
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  LayerBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  DynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace engine
