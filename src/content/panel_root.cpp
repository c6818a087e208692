/*
 * Builds the frame of a panel screen: a root stretched over its parent and a stretched view inside
 * it. The root stays inactive until the canvas group and the settings are in place, then it is
 * switched on and returned together with the view.
 */
#include "content/panel_root.h"

#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/rect_transform.h"
#include "presentation/kz_safe_area_panel.h"
#include "ui/gui_panel.h"

namespace tt {

BuiltPanel BuildPanel(engine::World& world, engine::Transform& guiRoot, std::string name,
                      const GUIPanelSettings& settings) {
  engine::GameObject& root = world.CreateGameObject(std::move(name), &guiRoot);
  // The panel finds its view and reads its settings when it first becomes active.
  root.SetActive(false);
  root.AddComponent<engine::RectTransform>().SetLayout(engine::kStretchLayout);
  root.AddComponent<KZ_SafeAreaPanel>();
  engine::GameObject& view = world.CreateGameObject("View", &root.transform());
  view.AddComponent<engine::RectTransform>().SetLayout(engine::kStretchLayout);
  view.AddComponent<engine::CanvasGroup>();
  GUIPanel& panel = root.AddComponent<GUIPanel>();
  // Assigns through the settings base, so only those fields are overwritten and the rest of the
  // panel stays as constructed.
  static_cast<GUIPanelSettings&>(panel) = settings;
  root.SetActive(true);
  return {panel, view};
}

}  // namespace tt
