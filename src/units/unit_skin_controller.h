#pragma once

#include "platform/animation/animator.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace tt {

// Puts the selected skin on the right bone of a soldier when it comes out of its pool, and
// gives it back when the soldier goes back.
class UnitSkinController : public engine::Component {
 public:
  engine::PartRef<engine::GameObject> HeadBone;   // hats
  engine::PartRef<engine::GameObject> ChestBone;  // shirts
  engine::PartRef<engine::GameObject> HandBone;   // items held in the hand
  // The figure's animator, when it draws the figure from a shared pose: what is worn is attached
  // to it to move with the bone.
  engine::PartRef<engine::Animator> Pose;

  void SpawnSkin();
  void DespawnSkin();

 private:
  engine::Ref<engine::GameObject> _currentSkinObject;
};

}  // namespace tt
