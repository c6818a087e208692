#pragma once

#include <glm/vec3.hpp>

#include "level/gate.h"
#include "level/gate_gui.h"
#include "platform/core/game_object.h"

namespace tt {

// Things this close behind the enemy base's centre, along the road, in the stage's space, label
// their front: seen from the game camera, a label over them would stand on the base's group, or
// on the label of a bush in front of them.
inline constexpr float kNearBase = 5.5f;
bool NearEnemyBase(glm::vec3 at, glm::vec3 enemyBase);

// A gate's labels as a row of coloured panels on its gate: on the front of its beam, or, near the
// enemy base at `enemyBase` (in the stage's space, as the tower's position), low under the beam
// over the middle of the tower's pad. Drawn on `canvas` (an object with a Canvas) through the
// main camera and sized in the world, a little narrower than the beam: red for the removal or
// division, gold for coins, green for the addition or multiplication, violet for the merge sign.
// The panels the gate shows share the row side by side.
void BuildGateLabels(engine::GameObject& canvas, engine::GameObject& tower, glm::vec3 enemyBase, const Gate& gate, GateGUI& gui);

}  // namespace tt
