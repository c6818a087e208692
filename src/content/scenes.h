#pragma once

namespace engine {
class World;
}

namespace tt {

// Registers the game's two scenes with the world: the loading scene at build index 0 and
// "Main" at 1, whose files start being read now. Needs the tuning assets loaded.
void RegisterScenes(engine::World& world);

}  // namespace tt
