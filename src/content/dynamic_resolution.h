#pragma once

namespace engine {
class World;
}  // namespace engine

namespace tt {

// The render scale keeper, with its frame-rate text in the top-left corner on a canvas of its own
// above every screen; the text is off in the shipped game (ShowDebugUI).
void BuildDynamicResolution(engine::World& world);

}  // namespace tt
