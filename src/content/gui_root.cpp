#include "content/gui_root.h"

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/canvas.h"
#include "ui/gui_event_system_lock.h"
#include "ui/gui_manager.h"
#include "ui/gui_system.h"

namespace tt {
namespace {

// Above the labels over gates and the first level's hints.
constexpr int kScreensSortingOrder = 10;

}  // namespace

engine::GameObject& BuildGuiRoot(engine::World& world) {
  engine::GameObject& root = world.CreateGameObject("GUI");
  root.AddComponent<engine::Canvas>().SetSortingOrder(kScreensSortingOrder);
  root.AddComponent<GUISystem>();
  root.AddComponent<GUIEventSystemLock>();
  root.AddComponent<GUIManager>();
  return root;
}

}  // namespace tt
