#pragma once

#include <glm/vec3.hpp>

#include "platform/core/game_object.h"
#include "platform/curves/curve_path.h"

namespace tt {

// The pieces of a stage, each built under `root` around root's origin (the point's centre, on
// the ground), facing +Z, the way the army walks. Points are about 2 units across; a stage runs
// from its starting point at z = 0 to its enemy group at z = 16, within x of about -5..5.

// A blue pad with the army's flag behind it.
void BuildStartingPointLook(engine::GameObject& root);
// A stone pad under a gate the soldiers gather in: two posts and a beam across the far side.
void BuildTowerLook(engine::GameObject& root);
// The gate's beam, in the tower's space: the middle of its front face, and its length.
inline constexpr glm::vec3 kGateBeamFront{0, 1.58f, 0.4f};
inline constexpr float kGateBeamLength = 2.45f;
// A wider dark-red arena; its banners are the scenery's (BuildStageBannerLook).
void BuildEnemyPlatformLook(engine::GameObject& root);
// A tall flag with its pole's foot at root's origin and its cloth flying towards `side` (+1: +x),
// readable from the far end of a stage: the enemy's dark red, or the army's blue once won.
void BuildStageBannerLook(engine::GameObject& root, bool player, float side);
// A bright ring around a point, for while it is part of the route being drawn.
void BuildSelectedIndicator(engine::GameObject& root);

// The route of `curve` (in root's space) marked on the ground as a trail of dashes, leaving the
// last stretch inside each point's pad clear.
void BuildCurveOnGround(engine::GameObject& root, const engine::CurvePath& curve);

// Ground a stage has behind its starting point, world units.
inline constexpr float kGroundLead = 4.5f;

// The raised strip a stage stands on, its top at y = 0, 10 wide, from z = -kGroundLead to
// length - kGroundLead: strips `length` apart join into one road.
void BuildGroundPiece(engine::GameObject& root, float length);

}  // namespace tt
