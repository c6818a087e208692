#pragma once

#include <string_view>

namespace tt {

// Names of the events on the bus, with the payload every listener of that event takes.
struct Message {
  static constexpr std::string_view PreGameStateChange = "PreGameStateChange";  // new GameState, previous GameState
  static constexpr std::string_view PostGameStateChange = "PostGameStateChange";  // new GameState, previous GameState
  static constexpr std::string_view OnCurrencyUpdated = "OnCurrencyUpdated";  // none
  static constexpr std::string_view OnStageCompleted = "OnStageCompleted";  // int: stage index from 0
  static constexpr std::string_view OnYardstickStart = "OnYardstickStart";  // none
  static constexpr std::string_view OnButtonClick = "OnButtonClick";  // ButtonType
  static constexpr std::string_view SkinUnlocked = "SkinUnlocked";  // int: unlocked skins after the unlock
  static constexpr std::string_view SoundToggle = "SoundToggle";  // bool: new setting
  static constexpr std::string_view HapticsToggle = "HapticsToggle";  // bool: new setting
  static constexpr std::string_view RemoteConfigsLoaded = "RemoteConfigsLoaded";  // none
  static constexpr std::string_view RvAdWatched = "RvAdWatched";  // none
};

}  // namespace tt
