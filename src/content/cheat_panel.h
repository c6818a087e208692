#pragma once

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace tt {

class CheatPanel;
class GuiMenuPanel;

// The developer panel over all screens, and its hidden opener on the menu: an invisible square
// in the top-left corner, under the level number.
CheatPanel& BuildCheatPanel(engine::World& world, engine::Transform& guiRoot, GuiMenuPanel& menu);

}  // namespace tt
