/*
 * Connects a component to its object and world: names and transforms come from the object, idle
 * flags go to the update list, and routines to the world's scheduler.
 */
#include "platform/core/component.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/log/log.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

void Component::SetUpdateIdle(bool idle) {
  if (updateIdle_ == idle) return;
  updateIdle_ = idle;
  world_->updates_.SetIdle(*this, idle);
}

const std::string& Component::name() const { return gameObject_->name(); }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Under an inactive object only the flag changes; no callbacks are due.
  if (!gameObject_->activeInHierarchy()) return;
  if (enabled) {
    gameObject_->Activate(*this);
  } else {
    gameObject_->Deactivate(*this, false);
  }
}

RoutineId Component::StartRoutine(Routine routine) {
  if (!gameObject_->activeInHierarchy()) {
    log::Error("Routine not started: " + gameObject_->name() + " is inactive");
    // The caller gets an empty id, and the routine is dropped unrun.
    return {};
  }
  return world().routines().Start(world(), *this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) { world().routines().Stop(id); }

}  // namespace engine
