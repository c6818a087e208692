#pragma once

namespace engine {
class Transform;
}  // namespace engine

namespace tt {

class SettingsPanel;

// The settings window over the screen it is built under: the rows "SOUND" and "VIBRATION" with
// their switches and the close button. It starts hidden.
SettingsPanel& BuildSettingsWindow(engine::Transform& parent);

}  // namespace tt
