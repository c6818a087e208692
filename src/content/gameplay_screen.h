#pragma once

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace tt {

class GameplayMenuPanel;

// The gameplay screen: the stage progress row with both level numbers at the top, home, restart
// and skip-for-an-ad below it, the power badges over both armies, the perfect banner, the hidden
// speed-up control and the leave-the-level confirmation. Its content follows the game from the
// scene's start, while the screen itself is shown only during play.
GameplayMenuPanel& BuildGameplayScreen(engine::World& world, engine::Transform& guiRoot);

}  // namespace tt
