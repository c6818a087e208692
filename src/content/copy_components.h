#pragma once

#include "platform/core/game_object.h"

namespace tt {

// The kinds of physics parts CopyComponents copies.
struct CopiedParts {
  bool boxColliders = false;
  bool capsuleColliders = false;
  bool rigidBodies = false;
  bool joints = false;  // the ragdoll's limb joints
};

// A content-building tool for ragdolls: copies the chosen physics parts from the active objects
// under `fromGO` (itself included) to every active object of the same name under `toGO`, in
// depth-first order and for each object in the order box collider, capsule collider, rigid body,
// joint. Copied: a box's size and center; a capsule's radius, center and height; a body's
// kinematic flag; a joint's anchor and limits, and its connected body, which becomes the rigid
// body of the first target object named like the source's (with none of that name an error names
// it and the joint has no connected body). Parts already on the targets stay; copying twice adds
// the parts twice. Logs "Copy done!" at the end.
void CopyComponents(engine::GameObject& fromGO, engine::GameObject& toGO, const CopiedParts& parts);

}  // namespace tt
