#pragma once

#include <glm/vec3.hpp>

namespace tt::stickman {

// Bones of the stickman rig, as the skeleton and its clips name them: paths below the animator
// (the "Visual" object). Only a figure posing its bones has objects at all of them; a drawn one
// has "Head", "Chest" and "Hand" directly below its Visual.
inline constexpr const char* kRig = "Rig";  // at the hips
inline constexpr const char* kLegL = "Rig/LegL";
inline constexpr const char* kLegR = "Rig/LegR";
inline constexpr const char* kChest = "Rig/Chest";
inline constexpr const char* kHead = "Rig/Chest/Head";
inline constexpr const char* kArmL = "Rig/Chest/ArmL";
inline constexpr const char* kArmR = "Rig/Chest/ArmR";
inline constexpr const char* kHand = "Rig/Chest/ArmR/Hand";

// The rig of a level-0 soldier, 0.5 units tall, in world units. Bigger figures scale the whole
// rig, so one set of clips and one set of skins fit every figure.
inline constexpr float kHeight = 0.5f;
inline constexpr glm::vec3 kHips{0, 0.2f, 0};             // from the feet
inline constexpr float kLegLength = 0.2f;
inline constexpr float kHipSpread = 0.035f;              // each leg from the middle
inline constexpr glm::vec3 kChestFromHips{0, 0.08f, 0};
inline constexpr glm::vec3 kTorsoSize{0.12f, 0.17f, 0.085f};  // centred on the chest bone
inline constexpr glm::vec3 kHeadFromChest{0, 0.155f, 0};
inline constexpr float kHeadDiameter = 0.13f;            // centred on the head bone
inline constexpr glm::vec3 kShoulderFromChest{0.078f, 0.065f, 0};  // the right one; the left mirrors it
inline constexpr float kArmLength = 0.16f;               // the hand bone is at its end

}  // namespace tt::stickman
