#pragma once

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace tt {

class GuiMenuPanel;

// The menu screen under the screens' canvas: the level's number, the shop button and the coin
// counter at the top, and the tap-to-play area over the rest of the screen. The caller gives it
// the shop.
GuiMenuPanel& BuildMenuScreen(engine::World& world, engine::Transform& guiRoot);

}  // namespace tt
