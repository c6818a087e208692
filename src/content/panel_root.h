#pragma once

#include <string>

#include "ui/gui_panel.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace tt {

// A built screen: the panel on its root, and the view to build the screen's content under (the
// panel itself finds the view only when it first starts, after a scene's load).
struct BuiltPanel {
  GUIPanel& panel;
  engine::GameObject& view;
};

// A screen's root under the screens' canvas: it covers the safe area and carries the panel,
// whose view is an empty child filling it, with the canvas group the panel fades. The panel
// registers when it first starts.
BuiltPanel BuildPanel(engine::World& world, engine::Transform& guiRoot, std::string name,
                      const GUIPanelSettings& settings);

}  // namespace tt
