#include "content/soldier_template.h"

#include <string>

#include "content/looks/effect_looks.h"
#include "content/looks/stickman_builder.h"
#include "content/looks/unit_models.h"
#include "foundation/scene_names.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/particle_system.h"
#include "units/player_unit.h"
#include "units/unit_movement.h"
#include "units/unit_skin_controller.h"
#include "units/visual_bounce.h"

namespace tt {

engine::Prefab SoldierTemplate(int level) {
  // What every copy of the level shares, worked out once for the thousands of copies.
  const StickmanLook look = SoldierLook(level);
  const float height = SoldierBodyHeight(level);
  return {"PlayerUnit_L" + std::to_string(level), [level, look, height](engine::GameObject& root) {
            engine::World& world = root.world();
            const StickmanRig rig = BuildStickman(root, look);
            engine::GameObject& particle = world.CreateGameObject("DieParticle", &root.transform());
            engine::ParticleSystem& dieParticle = particle.AddComponent<engine::ParticleSystem>();
            SetUpDieParticle(dieParticle);
            // Woken by the death it shows: thousands of soldiers spawn at once, and few die.
            particle.SetActive(false);
            engine::GameObject& blood = BuildBloodMark(root);

            // Soldiers touch bushes, walking enemies and the yardstick, never each other.
            root.SetLayer(Layers::CHARACTER_INT);
            // The movement places the soldier in every mode; the body only carries the collider
            // into trigger contacts, and as a kinematic one costs the physics no simulation.
            // Before the collider, so that a waking collider joins the body at once instead of
            // first standing as a static object of its own.
            engine::Rigidbody& body = root.AddComponent<engine::Rigidbody>();
            body.useGravity = false;
            body.freezeRotation = true;
            body.isKinematic = true;
            engine::CapsuleCollider& collider = root.AddComponent<engine::CapsuleCollider>();
            collider.radius = 0.3f * height;
            collider.height = height;
            collider.center = glm::vec3(0, 0.5f * height, 0);

            UnitMovement& movement = root.AddComponent<UnitMovement>();
            movement.rb = body;
            movement.animator = *rig.animator;
            UnitSkinController& skins = root.AddComponent<UnitSkinController>();
            skins.HeadBone = rig.head->gameObject();
            skins.ChestBone = rig.chest->gameObject();
            skins.HandBone = rig.hand->gameObject();
            skins.Pose = *rig.animator;
            PlayerUnit& unit = root.AddComponent<PlayerUnit>();
            unit.Level = level;
            unit.Collider = collider;
            unit.Visual = *rig.visual;
            VisualBounce& bounce = root.AddComponent<VisualBounce>();
            bounce.Visual = *rig.visual;
            unit.Bounce = bounce;
            unit.Shadow = *rig.shadow;
            unit.Blood = blood;
            unit.DieParticle = dieParticle;
          }};
}

}  // namespace tt
