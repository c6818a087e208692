/*
 * Saves the world rotation on enabling and writes it back every LateUpdate, undoing turns
 * inherited from parents.
 */
#include "presentation/free_rotate_handle.h"

#include "platform/core/game_object.h"
#include "platform/core/transform.h"

namespace tt {

void FreeRotateHandle::OnEnable() { rot = transform().rotation(); }

void FreeRotateHandle::LateUpdate() { transform().SetRotation(rot); }

}  // namespace tt
