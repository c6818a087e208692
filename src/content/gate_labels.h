#pragma once

#include "level/gate.h"
#include "level/gate_gui.h"
#include "platform/core/game_object.h"

namespace tt {

// A gate's labels as a row of coloured panels floating over its tower, drawn on `canvas` (an
// object with a Canvas) and kept over the tower through the main camera: red for the removal or
// division, gold for coins, green for the addition or multiplication, violet for the merge sign.
// The panels the gate shows sit centred side by side.
void BuildGateLabels(engine::GameObject& canvas, engine::GameObject& tower, const Gate& gate, GateGUI& gui);

}  // namespace tt
