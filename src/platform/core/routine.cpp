/*
 * Each awaiter records in its coroutine's promise what it waits for, and the scheduler tests that
 * record once per frame.
 */
#include "platform/core/routine.h"

#include "platform/core/world.h"

namespace engine {
namespace {

void Suspend(Routine::Handle routine, Routine::Wait::Kind kind, double until) {
  auto& promise = routine.promise();
  promise.wait.kind = kind;
  promise.wait.until = until;
  // Bars a resume within this same frame, even for a wait of 0 seconds whose time is already
  // reached.
  promise.wait.suspendedInFrame = promise.world->time().frameCount();
  promise.wait.condition = nullptr;
}

}  // namespace

void NextFrame::await_suspend(Routine::Handle routine) const {
  Suspend(routine, Routine::Wait::Kind::Frame, 0);
}

void Seconds::await_suspend(Routine::Handle routine) const {
  const World& world = *routine.promise().world;
  Suspend(routine, Routine::Wait::Kind::GameTime, world.time().time() + seconds);
}

void RealSeconds::await_suspend(Routine::Handle routine) const {
  const World& world = *routine.promise().world;
  Suspend(routine, Routine::Wait::Kind::RealTime, world.time().realtimeSinceStartup() + seconds);
}

void Until::await_suspend(Routine::Handle routine) {
  Suspend(routine, Routine::Wait::Kind::Condition, 0);
  // Must follow Suspend, which clears the condition left by an earlier wait.
  routine.promise().wait.condition = std::move(predicate);
}

}  // namespace engine
