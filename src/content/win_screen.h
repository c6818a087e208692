#pragma once

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace tt {

class WinGuiPanel;

// The win screen under the screens' canvas: the title, the half-disc roulette with its
// swinging arrow, the coins it would give, the claim button for a rewarded ad, the no-thanks
// button, the coin counter the coins fly to, and the rate-us prompt above it all.
WinGuiPanel& BuildWinScreen(engine::World& world, engine::Transform& guiRoot);

}  // namespace tt
