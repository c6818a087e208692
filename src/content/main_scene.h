#pragma once

namespace engine {
class World;
}

namespace tt {

// The game scene: the managers of play. The level and the screens join it as they are built.
void BuildMainScene(engine::World& world);

}  // namespace tt
