/*
 * Compile-time constants that set-up code refers to instead of repeating literals. Each nested
 * namespace covers one kind of label, and DEFAULT occurs in both Layers and SortingLayers, so
 * callers should keep the qualifier. The views point at string literals, which live as long as the
 * program, so they can be stored without copying.
 */
#pragma once

#include <string_view>

// Names and numbers the scene's objects are set up with.
namespace tt {

namespace Scenes {
inline constexpr std::string_view MAIN = "Main";
}  // namespace Scenes

namespace Layers {
inline constexpr std::string_view DEFAULT = "Default";
inline constexpr std::string_view TRANSPARENT_FX = "TransparentFX";
inline constexpr std::string_view IGNORE_RAYCAST = "Ignore Raycast";
inline constexpr std::string_view GROUND = "Ground";
inline constexpr std::string_view WATER = "Water";
inline constexpr std::string_view UI = "UI";
inline constexpr std::string_view CHARACTER = "Character";
inline constexpr std::string_view RAGDOLL = "Ragdoll";
inline constexpr std::string_view CHARACTER_ENEMY = "CharacterEnemy";

// Each number belongs to the name in the same place above: CHARACTER is 6, CHARACTER_ENEMY is 8.
// Nothing ties the two lists together, so a layer added, moved or renamed must be changed in both.
inline constexpr int DEFAULT_INT = 0;
inline constexpr int TRANSPARENT_FX_INT = 1;
inline constexpr int IGNORE_RAYCAST_INT = 2;
inline constexpr int GROUND_INT = 3;
inline constexpr int WATER_INT = 4;
inline constexpr int UI_INT = 5;
inline constexpr int CHARACTER_INT = 6;
inline constexpr int RAGDOLL_INT = 7;
inline constexpr int CHARACTER_ENEMY_INT = 8;
}  // namespace Layers

namespace SortingLayers {
inline constexpr std::string_view DEFAULT = "Default";
inline constexpr int DEFAULT_ID = 0;
}  // namespace SortingLayers

namespace Tags {
inline constexpr std::string_view UNTAGGED = "Untagged";
inline constexpr std::string_view RESPAWN = "Respawn";
inline constexpr std::string_view FINISH = "Finish";
inline constexpr std::string_view EDITOR_ONLY = "EditorOnly";
inline constexpr std::string_view MAIN_CAMERA = "MainCamera";
inline constexpr std::string_view PLAYER = "Player";
inline constexpr std::string_view GAME_CONTROLLER = "GameController";
inline constexpr std::string_view BALL = "Ball";
inline constexpr std::string_view ENEMY = "Enemy";
}  // namespace Tags

}  // namespace tt
