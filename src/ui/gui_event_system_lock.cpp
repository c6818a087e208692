/*
 * Turns the world's event system off and, through a delayed call, on again. `locked` bars a second
 * lock in the meantime and tells OnDisable whether input still has to be given back.
 */
#include "ui/gui_event_system_lock.h"

#include "foundation/component_extensions.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/event_system.h"

namespace tt {

void GUIEventSystemLock::Awake() {
  if (_instance && _instance.Get() != this) {
    world().Destroy(gameObject());
    return;
  }
  _instance = *this;
}

void GUIEventSystemLock::OnDisable() {
  if (locked) Unlock();
}

void GUIEventSystemLock::LockForTime() {
  if (locked || !isActiveAndEnabled()) return;
  locked = true;
  world().system<engine::EventSystem>().SetEnabled(false);
  ComponentExtensions::Invoke(*this, [this] { Unlock(); }, lockTimer);
}

void GUIEventSystemLock::Unlock() {
  locked = false;
  world().system<engine::EventSystem>().SetEnabled(true);
}

}  // namespace tt
