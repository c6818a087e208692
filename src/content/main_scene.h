#pragma once

namespace engine {
class World;
}

namespace tt {

class MainSceneAssets;

// The game scene: the managers of play. The level and the screens join it as they are built.
void BuildMainScene(engine::World& world, const MainSceneAssets& assets);

}  // namespace tt
