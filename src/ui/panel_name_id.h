#pragma once

#include <cstdint>
#include <string_view>

namespace tt {

// The identity of a screen; several panels may share one.
enum class PanelNameID : std::int32_t {
  Menu = 0,
  Settings = 1,
  Gameplay = 2,
  GameoverWin = 3,
  GameoverLose = 4,
  Pause = 5,
};

// Chooses a panel's fade times.
enum class PanelType : std::int32_t {
  Screen = 0,
  Popup = 1,
};

// How a panel hides: fading out, or gone at once.
enum class GUIPanelAnimType : std::int32_t {
  Fade = 0,
  Pop = 1,
};

// The enumerator's name, such as "GameoverWin".
std::string_view PanelNameIDName(PanelNameID id);

}  // namespace tt
