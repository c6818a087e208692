/*
 * Creates two separate scene objects. The first carries FightEffects along with child emitters for
 * sparks and flashes and a fixed pool of thrown figures; the second carries the footstep dust.
 * Each part is created, set up by a look function and then stored in the component that uses it,
 * so that component finds its parts ready instead of making them during a fight.
 */
#include "content/fight_effects_template.h"

#include <string>

#include "content/looks/fight_looks.h"
#include "content/looks/stickman_rig.h"
#include "content/looks/unit_models.h"
#include "platform/core/game_object.h"
#include "platform/core/transform.h"
#include "platform/math/rotation.h"
#include "presentation/fight_effects.h"
#include "presentation/footstep_dust.h"
#include "presentation/knocked_figure.h"

namespace tt {
namespace {

// At most this many figures fly at once; a throw beyond them reuses the oldest.
constexpr int kThrownFigures = 16;

engine::ParticleSystem& AddEmitter(engine::GameObject& parent, const char* name) {
  return parent.world().CreateGameObject(name, &parent.transform()).AddComponent<engine::ParticleSystem>();
}

}  // namespace

void BuildFightEffects(engine::World& world) {
  engine::GameObject& object = world.CreateGameObject("FightEffects");
  FightEffects& effects = object.AddComponent<FightEffects>();
  // Set before the emitters are made, because the two clash spark set-ups below read these colours
  // back from the component. Sparks and component thus share one colour for each side.
  effects.SoldierColor = SoldierLook(0).body;
  effects.EnemyColor = EnemyLook(1).body;
  effects.FigureHeight = stickman::kHeight;
  engine::ParticleSystem& soldierSparks = AddEmitter(object, "SoldierSparks");
  SetUpClashSparks(soldierSparks, effects.SoldierColor);
  effects.SoldierSparks = soldierSparks;
  engine::ParticleSystem& enemySparks = AddEmitter(object, "EnemySparks");
  SetUpClashSparks(enemySparks, effects.EnemyColor);
  effects.EnemySparks = enemySparks;
  engine::ParticleSystem& flash = AddEmitter(object, "Flash");
  SetUpClashFlash(flash);
  effects.Flash = flash;
  engine::ParticleSystem& mergeSparks = AddEmitter(object, "MergeSparks");
  SetUpMergeSparks(mergeSparks);
  effects.MergeSparks = mergeSparks;
  // The figures are named ThrownFigure0 to ThrownFigure15, and Figures keeps them in that order.
  for (int i = 0; i < kThrownFigures; ++i) {
    engine::GameObject& figure = world.CreateGameObject("ThrownFigure" + std::to_string(i), &object.transform());
    KnockedFigure& knocked = figure.AddComponent<KnockedFigure>();
    knocked.Parts = BuildThrownFigure(figure);
    // Parts is filled before Land is called, and a figure joins the pool only after it has landed.
    knocked.Land();
    effects.Figures.emplace_back(knocked);
  }

  engine::GameObject& dust = world.CreateGameObject("FootstepDust");
  dust.transform().SetRotation(engine::Euler(-90.0f, 0.0f, 0.0f));  // the cone opens upwards
  engine::ParticleSystem& puffs = dust.AddComponent<engine::ParticleSystem>();
  SetUpFootstepDust(puffs);
  dust.AddComponent<FootstepDust>().Dust = puffs;
}

}  // namespace tt
