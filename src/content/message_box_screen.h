#pragma once

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace tt {

class MessageBox;

// The message box above the screens, hidden until a screen opens it.
MessageBox& BuildMessageBox(engine::World& world, engine::Transform& guiRoot);

}  // namespace tt
