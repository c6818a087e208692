#pragma once

#include <btBulletDynamicsCommon.h>

namespace engine {

// Bullet's dynamics world, made to carry crowds of kinematic bodies that code moves at every
// step. Bullet itself visits every kinematic body at every step for its velocity and bounds;
// here a kinematic body's bounds follow it as it is moved (MoveKinematic), and its velocity is
// worked out only where a contact or a joint of the step needs it, or when asked for. Kinematic
// bodies are kept out of the world's list of objects, which only the island passes walk: they
// never join an island. Removing a body costs the same however many the world holds. Each body's second user index holds its
// place among the world's dynamic bodies, the third the step its last move was for.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
 public:
  using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  void addRigidBody(btRigidBody* body) override;
  void addRigidBody(btRigidBody* body, int group, int mask) override;
  void removeRigidBody(btRigidBody* body) override;
  int stepSimulation(btScalar timeStep, int maxSubSteps, btScalar fixedTimeStep) override;
  // Only the dynamic bodies that are awake: the others' bounds are kept as they move.
  void updateAabbs() override;

  // Puts a kinematic body in the world at `pose`, for the coming step; its bounds follow with
  // updateSingleAabb, or with MoveBounds from what its shape gives at the pose.
  void MoveKinematic(btRigidBody& body, const btTransform& pose);
  // As updateSingleAabb does for a static or kinematic body, from its shape's bounds.
  void MoveBounds(btBroadphaseProxy& proxy, btVector3 aabbMin, btVector3 aabbMax);
  // Units and radians per second: the body's move over the last step, or, once it has been moved
  // again, that move over a step. Zero if it stood still in the last step.
  void KinematicVelocity(const btRigidBody& body, btVector3& linear, btVector3& angular) const;

 protected:
  void saveKinematicState(btScalar timeStep) override;
  void solveConstraints(btContactSolverInfo& solverInfo) override;

 private:
  void AddKinematic(btRigidBody& body, int group, int mask);
  void Track(btRigidBody& body);
  void GiveVelocity(btRigidBody& body) const;

  int step_ = 0;  // the number of the step being taken, or of the next one
  btScalar stepSeconds_ = 0;
};

}  // namespace engine
