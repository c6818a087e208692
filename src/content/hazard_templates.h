#pragma once

#include "level/stage_data.h"

namespace engine {
class GameObject;
}

namespace tt {

// The bushes on a stage's curves and its walking enemies, under the stage's root.
void BuildHazards(engine::GameObject& stageRoot, const StageData& stage);

}  // namespace tt
