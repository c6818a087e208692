#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "level/stage_data.h"
#include "platform/core/prefab.h"

namespace tt {

// A stage's scene objects from its checked data: the stage manager on the root, one object per
// path point with its type's component and look, the enemies, and the curves drawn on the ground.
engine::Prefab StageTemplate(StageData stage);

// A template of each stage, by its name.
std::unordered_map<std::string, engine::Prefab> StageTemplates(const std::vector<StageData>& stages);

}  // namespace tt
