#pragma once

#include <vector>

#include "platform/core/transform.h"

namespace tt {

struct HierarchyTools {
  // Asks for the destruction of every direct child; they stay in the hierarchy until the end
  // of this frame.
  static engine::Transform& KZ_DestroyAllChildren(engine::Transform& parent);
  // Destroys every direct child, inactive ones included, at once.
  static engine::Transform& KZ_DestroyImmediateAllChildren(engine::Transform& parent);
};

struct HierarchyExtensions {
  // The direct children in hierarchy order; inactive ones only when asked for.
  static std::vector<engine::Transform*> KZ_GetFirstLevelChildren(const engine::Transform& parent,
                                                                  bool includeInactive);
};

}  // namespace tt
