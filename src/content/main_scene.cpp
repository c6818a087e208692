#include "content/main_scene.h"

#include "content/cheat_panel.h"
#include "content/fight_effects_template.h"
#include "content/gameplay_screen.h"
#include "content/gui_root.h"
#include "content/lose_screen.h"
#include "content/menu_screen.h"
#include "content/shop_screen.h"
#include "ui/gui_menu_panel.h"
#include "content/message_box_screen.h"
#include "content/win_screen.h"
#include "content/looks/effect_looks.h"
#include "content/looks/environment_looks.h"
#include "content/looks/hint_looks.h"
#include "content/skin_icons.h"
#include "content/skin_templates.h"
#include "content/soldier_template.h"
#include "content/stage_template.h"
#include "content/yardstick_template.h"
#include "content/looks/stage_looks.h"
#include "content/looks/unit_models.h"
#include "foundation/scene_names.h"
#include "flow/economy_manager.h"
#include "flow/level_load_manager.h"
#include "level/level_loader.h"
#include "level/drag_hint.h"
#include "level/level_manager.h"
#include "level/tower_input_drag_and_hold.h"
#include "level/tutorial_manager.h"
#include "level/stage_layout.h"
#include "platform/math/rotation.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/core/transform.h"
#include "presentation/audio_manager.h"
#include "presentation/camera_manager.h"
#include "presentation/effects_manager.h"
#include "presentation/haptics_manager.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/camera_impulse_source.h"
#include "presentation/enviro_controller.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/ui_system.h"
#include "units/pool_manager.h"

namespace tt {
namespace {


void BuildLevelManager(engine::World& world) {
  engine::GameObject& object = world.CreateGameObject("LevelManager");
  LevelManager& level = object.AddComponent<LevelManager>();
  level.LevelContainer = world.CreateGameObject("LevelContainer", &object.transform());
  level.PlayerArmyPos = world.CreateGameObject("PlayerArmyPos", &object.transform());
  level.EnemyArmyPos = world.CreateGameObject("EnemyArmyPos", &object.transform());
  for (const engine::CurvePath& path : LoadBetweenStagesPaths())
    level.BetweenStagesPaths.push_back(std::make_shared<const engine::CurvePath>(path));
  for (int variant = 0; variant < kEnvironmentVariants; ++variant) {
    engine::GameObject& enviro = world.CreateGameObject("Enviro" + std::to_string(variant), &object.transform());
    BuildEnvironment(enviro, variant);
    enviro.SetActive(variant == 0);
    level.Enviros.emplace_back(enviro);
  }
}

void BuildPoolManager(engine::World& world) {
  PoolManager& pools = world.CreateGameObject("PoolManager").AddComponent<PoolManager>();
  for (int level = 0; level < kSoldierLevels; ++level) pools.UnitTemplates.push_back(SoldierTemplate(level));
  // Most armies are level-0 soldiers in their dozens; the rest are made on demand.
  pools.UnitPreload = {60, 10};
  pools.SkinTemplates = SkinTemplates();
}

// Behind and above the first stage's starting point, looking 50 degrees down along the stage, so
// its whole graph fills the portrait view from the start to the enemy group; the holder moves.
void BuildCamera(engine::World& world) {
  engine::GameObject& holder = world.CreateGameObject("CameraHolder");
  holder.transform().SetPosition(StageOrigin(0) + glm::vec3(0.0f, 11.0f, -4.5f));
  engine::GameObject& eye = world.CreateGameObject("Main Camera", &holder.transform());
  eye.SetTag(engine::Camera::kMainCameraTag);
  eye.transform().SetLocalRotation(engine::Euler(50.0f, 0.0f, 0.0f));
  engine::Camera& camera = eye.AddComponent<engine::Camera>();
  camera.backgroundColor = glm::vec4(0.55f, 0.78f, 0.95f, 1.0f);
  CameraManager& manager = holder.AddComponent<CameraManager>();
  manager.Camera = camera;
  manager.CameraHolder = holder;
  world.CreateGameObject("EffectsManager").AddComponent<EffectsManager>().Shake = eye.AddComponent<engine::CameraImpulseSource>();
}

// Three stages and a boss stage at most; the ground pieces join into one road.
void BuildEnviroController(engine::World& world) {
  constexpr std::size_t kMostStages = 4;
  EnviroController& enviro = world.CreateGameObject("EnviroController").AddComponent<EnviroController>();
  for (std::size_t i = 0; i < kMostStages; ++i) {
    engine::GameObject& piece = world.CreateGameObject("StageGround" + std::to_string(i), &enviro.transform());
    piece.transform().SetPosition(StageOrigin(i));
    BuildGroundPiece(piece, kStageStride);
    enviro.StageVisuals.emplace_back(piece);
  }
  enviro.YardstickVisual = BuildYardstick(world);
}

// The finger's route: rays against the points' touch areas and the ground, the line it draws and
// the marker that traces an accepted route.
void BuildPathInput(engine::World& world) {
  engine::GameObject& object = world.CreateGameObject("TowerInput");
  engine::LineRenderer& line = object.AddComponent<engine::LineRenderer>();
  line.width = 0.32f;
  engine::GameObject& marker = world.CreateGameObject("PerfectParticle", &object.transform());
  BuildPerfectParticle(marker);
  marker.SetActive(false);
  TowerInputDragAndHold& input = object.AddComponent<TowerInputDragAndHold>();
  input.groundLayerMask = 1u << Layers::GROUND_INT;
  input.towerInputLayerMask = 1u << Layers::UI_INT;
  input.PerfectParticle = marker;
  input.lineRenderer = line;
}

// The first level's hints: a hand that draws the route over the stage and a line of advice. The
// second stage's hint is the same picture; the other two are never shown.
engine::GameObject& BuildHint(engine::World& world, engine::GameObject& parent, const char* name, bool drawn) {
  engine::GameObject& hint = world.CreateGameObject(name, &parent.transform());
  if (drawn) {
    engine::GameObject& hand = world.CreateGameObject("Hand", &hint.transform());
    hand.transform().SetLocalScale(glm::vec3(1.1f));
    BuildHintHand(hand);
    hand.AddComponent<DragHint>();
    BuildHintText(world.CreateGameObject("Advice", &hint.transform()), "Drag from your soldiers\nto the enemies!");
  }
  hint.SetActive(false);
  return hint;
}

void BuildTutorial(engine::World& world) {
  engine::GameObject& object = world.CreateGameObject("TutorialManager");
  TutorialManager& tutorial = object.AddComponent<TutorialManager>();
  tutorial.L0P0 = BuildHint(world, object, "L0P0", true);
  tutorial.L0P1 = BuildHint(world, object, "L0P1", false);
  tutorial.L0P2 = BuildHint(world, object, "L0P2", true);
  tutorial.L0P3 = BuildHint(world, object, "L0P3", false);
}

// Effects and the marching loop on sources of their own, so that one-shots never cut the loop.
void BuildAudio(engine::World& world) {
  engine::GameObject& object = world.CreateGameObject("AudioManager");
  engine::AudioSource& footsteps = world.CreateGameObject("Footsteps", &object.transform()).AddComponent<engine::AudioSource>();
  footsteps.SetClip(world.system<engine::Audio>().clips().Find("footsteps_loop"));
  footsteps.SetLoop(true);
  footsteps.SetVolume(0.6f);
  engine::AudioSource& sfx = world.CreateGameObject("Sfx", &object.transform()).AddComponent<engine::AudioSource>();
  AudioManager& audio = object.AddComponent<AudioManager>();
  audio.FootstepsSource = footsteps;
  audio.SfxSource = sfx;
  world.CreateGameObject("HapticsManager").AddComponent<HapticsManager>();
}

}  // namespace

void BuildMainScene(engine::World& world) {
  engine::Physics& physics = world.system<engine::Physics>();
  physics.IgnoreLayerCollision(Layers::CHARACTER_INT, Layers::CHARACTER_INT);
  // Thrown limbs pass through each other and the soldiers, and land on the ground.
  physics.IgnoreLayerCollision(Layers::RAGDOLL_INT, Layers::RAGDOLL_INT);
  physics.IgnoreLayerCollision(Layers::RAGDOLL_INT, Layers::CHARACTER_INT);
  physics.IgnoreLayerCollision(Layers::RAGDOLL_INT, Layers::CHARACTER_ENEMY_INT);
  // The touch areas and the ground are for the finger's rays, never for soldiers to bump into.
  physics.IgnoreLayerCollision(Layers::CHARACTER_INT, Layers::UI_INT);
  physics.IgnoreLayerCollision(Layers::CHARACTER_INT, Layers::GROUND_INT);
  world.CreateGameObject("EconomyManager").AddComponent<EconomyManager>();
  BuildPoolManager(world);
  BuildLevelManager(world);
  world.CreateGameObject("LevelLoadManager").AddComponent<LevelLoadManager>().StageTemplates = LoadStageTemplates();
  BuildEnviroController(world);
  BuildCamera(world);
  BuildPathInput(world);
  BuildTutorial(world);
  BuildAudio(world);
  BuildFightEffects(world);
  LoadSkinIcons(world.system<engine::UiSystem>().pictures());
  engine::Transform& gui = BuildGuiRoot(world).transform();
  GuiMenuPanel& menu = BuildMenuScreen(world, gui);
  menu.ShopPanel = BuildShopScreen(world, gui);
  BuildGameplayScreen(world, gui);
  BuildWinScreen(world, gui);
  BuildLoseScreen(world, gui);
  BuildMessageBox(world, gui);
  // Last, so it lies over every screen.
  BuildCheatPanel(world, gui, menu);
}

}  // namespace tt
