#pragma once

#include <memory>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/curves/curve_path.h"

namespace tt {

// A content-building tool: the curve paths of the stages on `root` and its descendants, in
// depth-first order, for whoever wants to show the soldiers' routes. It draws nothing itself.
std::vector<std::shared_ptr<const engine::CurvePath>> CreateVisualPaths(engine::GameObject& root);

}  // namespace tt
