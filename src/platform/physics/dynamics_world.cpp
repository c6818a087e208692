#include "platform/physics/dynamics_world.h"

#include <LinearMath/btTransformUtil.h>

#include <limits>

namespace engine {

namespace {

constexpr int kNeverMoved = std::numeric_limits<int>::min();

btRigidBody& Rigid(const btCollisionObject& object) {
  return *btRigidBody::upcast(const_cast<btCollisionObject*>(&object));
}

}  // namespace

void DynamicsWorld::addRigidBody(btRigidBody* body) {
  btDiscreteDynamicsWorld::addRigidBody(body);
  Track(*body);
}

void DynamicsWorld::addRigidBody(btRigidBody* body, int group, int mask) {
  if (body->isKinematicObject()) {
    AddKinematic(*body, group, mask);
  } else {
    btDiscreteDynamicsWorld::addRigidBody(body, group, mask);
  }
  Track(*body);
}

// What Bullet does for a kinematic body, without the list of objects. The island passes leave
// such a body as they find it: out of every island, no solver body yet.
void DynamicsWorld::AddKinematic(btRigidBody& body, int group, int mask) {
  body.setActivationState(ISLAND_SLEEPING);
  body.setIslandTag(-1);
  body.setCompanionId(-2);
  body.setHitFraction(1);
  btVector3 aabbMin;
  btVector3 aabbMax;
  const btCollisionShape& shape = *body.getCollisionShape();
  shape.getAabb(body.getWorldTransform(), aabbMin, aabbMax);
  body.setBroadphaseHandle(getBroadphase()->createProxy(aabbMin, aabbMax, shape.getShapeType(), &body, group, mask,
                                                        getDispatcher()));
}

void DynamicsWorld::Track(btRigidBody& body) {
  const int last = m_nonStaticRigidBodies.size() - 1;
  body.setUserIndex2(last >= 0 && m_nonStaticRigidBodies[last] == &body ? last : -1);
  body.setUserIndex3(kNeverMoved);
}

// As Bullet does it, the last dynamic body takes the place of the one leaving, without the search.
void DynamicsWorld::removeRigidBody(btRigidBody* body) {
  const int slot = body->getUserIndex2();
  if (slot >= 0 && slot < m_nonStaticRigidBodies.size() && m_nonStaticRigidBodies[slot] == body) {
    const int last = m_nonStaticRigidBodies.size() - 1;
    m_nonStaticRigidBodies.swap(slot, last);
    m_nonStaticRigidBodies[slot]->setUserIndex2(slot);
    m_nonStaticRigidBodies.pop_back();
  }
  body->setUserIndex2(-1);
  if (body->getWorldArrayIndex() >= 0) {
    btCollisionWorld::removeCollisionObject(body);
  } else if (btBroadphaseProxy* proxy = body->getBroadphaseHandle()) {
    getBroadphase()->getOverlappingPairCache()->cleanProxyFromPairs(proxy, getDispatcher());
    getBroadphase()->destroyProxy(proxy, getDispatcher());
    body->setBroadphaseHandle(nullptr);
  }
}

int DynamicsWorld::stepSimulation(btScalar timeStep, int maxSubSteps, btScalar fixedTimeStep) {
  const int steps = btDiscreteDynamicsWorld::stepSimulation(timeStep, maxSubSteps, fixedTimeStep);
  if (steps > 0) ++step_;
  return steps;
}

// Called once per stepSimulation that steps, with the time the kinematic moves are spread over.
void DynamicsWorld::saveKinematicState(btScalar timeStep) { stepSeconds_ = timeStep; }

void DynamicsWorld::updateAabbs() {
  if (m_forceUpdateAllAabbs) {
    btCollisionWorld::updateAabbs();
    return;
  }
  for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
    btRigidBody* body = m_nonStaticRigidBodies[i];
    if (body->isActive()) updateSingleAabb(body);
  }
}

void DynamicsWorld::MoveKinematic(btRigidBody& body, const btTransform& pose) {
  // The first move for a step starts from where the last step left the body.
  if (body.getUserIndex3() != step_) {
    body.setInterpolationWorldTransform(body.getWorldTransform());
    body.setUserIndex3(step_);
  }
  body.setWorldTransform(pose);
}

void DynamicsWorld::MoveBounds(btBroadphaseProxy& proxy, btVector3 aabbMin, btVector3 aabbMax) {
  // The contacts Bullet keeps reach this far beyond the shapes.
  const btVector3 threshold(gContactBreakingThreshold, gContactBreakingThreshold, gContactBreakingThreshold);
  aabbMin -= threshold;
  aabbMax += threshold;
  getBroadphase()->setAabb(&proxy, aabbMin, aabbMax, getDispatcher());
}

void DynamicsWorld::KinematicVelocity(const btRigidBody& body, btVector3& linear, btVector3& angular) const {
  const int movedFor = body.getUserIndex3();
  if ((movedFor == step_ || movedFor == step_ - 1) && stepSeconds_ > 0) {
    btTransformUtil::calculateVelocity(body.getInterpolationWorldTransform(), body.getWorldTransform(), stepSeconds_,
                                       linear, angular);
  } else {
    linear.setZero();
    angular.setZero();
  }
}

// During a step: its move for this step, or nothing.
void DynamicsWorld::GiveVelocity(btRigidBody& body) const {
  btVector3 linear(0, 0, 0);
  btVector3 angular(0, 0, 0);
  if (body.getUserIndex3() == step_) {
    btTransformUtil::calculateVelocity(body.getInterpolationWorldTransform(), body.getWorldTransform(), stepSeconds_,
                                       linear, angular);
  }
  body.setLinearVelocity(linear);
  body.setAngularVelocity(angular);
}

// The solver pushes with a kinematic body's velocity: the ones touching a body that responds, or
// held by a joint, get theirs first.
void DynamicsWorld::solveConstraints(btContactSolverInfo& solverInfo) {
  btDispatcher& dispatcher = *getDispatcher();
  for (int i = 0, count = dispatcher.getNumManifolds(); i < count; ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    const btCollisionObject& a = *manifold.getBody0();
    const btCollisionObject& b = *manifold.getBody1();
    if (manifold.getNumContacts() == 0 || !dispatcher.needsResponse(&a, &b)) continue;
    if (a.isKinematicObject()) GiveVelocity(Rigid(a));
    if (b.isKinematicObject()) GiveVelocity(Rigid(b));
  }
  for (int i = 0, count = getNumConstraints(); i < count; ++i) {
    btTypedConstraint& joint = *getConstraint(i);
    if (joint.getRigidBodyA().isKinematicObject()) GiveVelocity(joint.getRigidBodyA());
    if (joint.getRigidBodyB().isKinematicObject()) GiveVelocity(joint.getRigidBodyB());
  }
  btDiscreteDynamicsWorld::solveConstraints(solverInfo);
}

}  // namespace engine
