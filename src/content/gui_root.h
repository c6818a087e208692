#pragma once

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace tt {

// The screens' canvas (1080 x 1920 reference, drawn above the world's labels) with the panel
// system on it: GUIManager, GUISystem and GUIEventSystemLock. Screens are built under it with
// BuildPanel.
engine::GameObject& BuildGuiRoot(engine::World& world);

}  // namespace tt
