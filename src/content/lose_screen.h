#pragma once

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace tt {

class LoseGuiPanel;

// The lose screen under the screens' canvas: the title, the big revive button with its ad mark
// and the no-thanks button below it, over a dimmed level.
LoseGuiPanel& BuildLoseScreen(engine::World& world, engine::Transform& guiRoot);

}  // namespace tt
