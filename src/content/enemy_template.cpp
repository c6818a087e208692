/*
 * Assembles one standing enemy under a group point: a posed root, a model chosen by power level, a
 * death particle system and a blood mark. The movement and enemy components come last, since
 * EnemyUnit is handed references to the parts made before it.
 */
#include "content/enemy_template.h"

#include "content/looks/effect_looks.h"
#include "content/looks/unit_models.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/rotation.h"
#include "platform/render/particle_system.h"
#include "units/enemy_unit.h"
#include "units/unit_movement.h"

namespace tt {

void BuildEnemy(engine::GameObject& groupPoint, const EnemyData& data) {
  engine::World& world = groupPoint.world();
  engine::GameObject& root = world.CreateGameObject("EnemyUnit", &groupPoint.transform());
  root.transform().SetLocalPosition(data.Position);
  // A half turn about the vertical axis points the enemy's local +z along the group point's -z.
  root.transform().SetLocalRotation(engine::AngleAxis(180.0f, glm::vec3(0, 1, 0)));
  const StickmanRig rig = BuildEnemyModel(root, data.PowerLevel);
  engine::ParticleSystem& dieParticle =
      world.CreateGameObject("DieParticle", &root.transform()).AddComponent<engine::ParticleSystem>();
  SetUpDieParticle(dieParticle);
  engine::GameObject& blood = BuildBloodMark(root);
  blood.SetActive(false);

  UnitMovement& movement = root.AddComponent<UnitMovement>();
  movement.isEnemyUnit = true;
  EnemyUnit& enemy = root.AddComponent<EnemyUnit>();
  enemy.PowerLevel = data.PowerLevel;
  // Both rig pointers are dereferenced here, so BuildEnemyModel must have set them.
  enemy.Visual = *rig.visual;
  enemy.Shadow = *rig.shadow;
  enemy.Blood = blood;
  enemy.DieParticle = dieParticle;
}

}  // namespace tt
