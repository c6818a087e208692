#include "units/character_ragdoll.h"

#include "platform/core/game_object.h"
#include "platform/core/routine.h"
#include "platform/core/transform.h"

namespace tt {

void CharacterRagdoll::EnableRagdollAndAddForce(glm::vec3 force) {
  for (const engine::PartRef<engine::Rigidbody>& part : BodyParts) {
    if (!part) continue;
    // Limbs are bones of one another; a dynamic body writes its world pose after each step in
    // no set order, so each hangs straight from the figure's still root instead.
    part->transform().SetParent(&transform());
    part->isKinematic = false;
  }
  for (const engine::PartRef<engine::Collider>& collider : Colliders)
    if (collider) collider->SetEnabled(true);
  StartRoutine([](CharacterRagdoll& self, glm::vec3 impulse) -> engine::Routine {
    co_await engine::NextFrame();
    if (!self.BodyParts.empty() && self.BodyParts.front())
      self.BodyParts.front()->AddForce(impulse, engine::ForceMode::Impulse);
  }(*this, force));
}

}  // namespace tt
