#pragma once

#include <string>

#include "ui/gui_panel.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace tt {

// A screen's root under the screens' canvas: it covers the safe area and carries the panel,
// whose view is an empty child filling it, with the canvas group the panel fades. Build the
// screen's content under panel.view()'s object; the panel registers when it first starts.
GUIPanel& BuildPanel(engine::World& world, engine::Transform& guiRoot, std::string name,
                     const GUIPanelSettings& settings);

}  // namespace tt
