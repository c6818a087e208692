#pragma once

#include "level/path_point.h"

namespace tt {

// Where a stage's army stands at the start and arrives from the previous stage.
class StartingPoint final : public PathPoint {};

}  // namespace tt
