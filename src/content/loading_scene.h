#pragma once

namespace engine {
class World;
}

namespace tt {

// The start-up objects: the game state machine, the start-up loader and the loaders it starts
// (ads, outside services, remote configuration), and the analytics reporter.
void BuildLoadingScene(engine::World& world);

}  // namespace tt
