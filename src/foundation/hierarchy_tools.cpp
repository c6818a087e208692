/*
 * Walks the direct children of a transform, to destroy them later or at once, or to collect plain
 * pointers to them.
 */
#include "foundation/hierarchy_tools.h"

#include "platform/core/world.h"

namespace tt {

engine::Transform& HierarchyTools::KZ_DestroyAllChildren(engine::Transform& parent) {
  // Counting up works because Destroy leaves the children attached for now; if child 0 left at
  // once, child 1 would become 0 and be skipped.
  for (int i = 0; i < parent.childCount(); ++i) {
    engine::GameObject& child = parent.GetChild(i).gameObject();
    child.world().Destroy(child);
  }
  return parent;
}

engine::Transform& HierarchyTools::KZ_DestroyImmediateAllChildren(engine::Transform& parent) {
  // The count is read again on each pass, since DestroyImmediate shortens the list.
  while (parent.childCount() > 0) {
    engine::GameObject& child = parent.GetChild(parent.childCount() - 1).gameObject();
    child.world().DestroyImmediate(child);
  }
  return parent;
}

std::vector<engine::Transform*> HierarchyExtensions::KZ_GetFirstLevelChildren(const engine::Transform& parent,
                                                                              bool includeInactive) {
  std::vector<engine::Transform*> children;
  for (int i = 0; i < parent.childCount(); ++i) {
    engine::Transform& child = parent.GetChild(i);
    if (includeInactive || child.gameObject().activeInHierarchy()) children.push_back(&child);
  }
  return children;
}

}  // namespace tt
