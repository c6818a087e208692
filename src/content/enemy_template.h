#pragma once

#include "level/stage_data.h"

namespace engine {
class GameObject;
}

namespace tt {

// One enemy of a group, standing on its group point and facing the army's way in.
void BuildEnemy(engine::GameObject& groupPoint, const EnemyData& enemy);

}  // namespace tt
