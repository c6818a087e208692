#include "content/main_scene.h"

#include "content/cheat_panel.h"
#include "content/dynamic_resolution.h"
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
#include "content/main_scene_assets.h"
#include "content/skin_icons.h"
#include "content/skin_templates.h"
#include "content/soldier_template.h"
#include "content/stage_celebration.h"
#include "content/stage_template.h"
#include "content/yardstick_template.h"
#include "content/looks/stage_looks.h"
#include "content/looks/unit_models.h"
#include "content/looks/stickman_rig.h"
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
#include "presentation/camera_offset_manager.h"
#include "presentation/camera_shake.h"
#include "presentation/screen_flash.h"
#include "presentation/effects_manager.h"
#include "presentation/haptics_manager.h"
#include "platform/core/world.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/camera_impulse_source.h"
#include "presentation/enviro_controller.h"
#include "platform/render/line_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"
#include "units/pool_manager.h"
#include "units/yardstick_controller.h"
#include "units/yardstick_enemy_unit.h"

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
  // Most armies are level-0 soldiers in their dozens; the rest are made on demand. Waking a
  // preloaded copy costs about what building one does, so a bigger preload buys no faster start.
  pools.UnitPreload = {60, 10};
  pools.SkinTemplates = SkinTemplates();
}

// Behind and above the first stage's starting point, looking 45 degrees down along the stage
// through a narrow lens: the widest stage's gates fill a portrait view's width, its start and
// enemy group sit clear of the interface, and a figure stands as tall at the far end as at the
// start. The holder moves; the eye keeps this placement on it.
constexpr glm::vec3 kCameraFromStart(0.0f, 21.5f, -14.5f);
constexpr float kCameraPitch = 45.0f;        // degrees below the horizon
constexpr float kCameraFieldOfView = 40.0f;  // vertical, degrees
// Where the yardstick follow keeps the first soldier, from where a stage's starting point stands
// in the view at rest: a little below it, as he runs ahead of the follow while it catches up.
constexpr glm::vec3 kFollowedSpot(0.0f, 0.0f, -2.5f);

void BuildCamera(engine::World& world, engine::GameObject& yardstick) {
  engine::GameObject& holder = world.CreateGameObject("CameraHolder");
  holder.transform().SetPosition(StageOrigin(0) + kCameraFromStart);
  engine::GameObject& eye = world.CreateGameObject("Main Camera", &holder.transform());
  eye.SetTag(engine::Camera::kMainCameraTag);
  eye.transform().SetLocalRotation(engine::Euler(kCameraPitch, 0.0f, 0.0f));
  engine::Camera& camera = eye.AddComponent<engine::Camera>();
  camera.fieldOfView = kCameraFieldOfView;
  camera.backgroundColor = glm::vec4(0.55f, 0.78f, 0.95f, 1.0f);
  CameraManager& manager = holder.AddComponent<CameraManager>();
  manager.Camera = camera;
  manager.CameraHolder = holder;
  // The follow's goal is the target plus the holder's start: without this the soldier would
  // stand where the world's origin does at rest, far up the first stage.
  manager.FollowOffset = -(StageOrigin(0) + kFollowedSpot);
  // Once the row is reached, it stays framed as a stage is at rest with its start a little
  // behind the row's, so the row fills the view from near its bottom to its far end.
  engine::GameObject& stop = world.CreateGameObject("CameraStop", &yardstick.transform());
  stop.transform().SetLocalPosition(kCameraFromStart + glm::vec3(0.0f, 0.0f, 2.0f));
  manager.FollowStop = stop;
  // On the run-up the row is framed from its front enemy's feet to the top of its last one.
  const YardstickController& row = *yardstick.GetComponent<YardstickController>();
  engine::GameObject& nearEnd = world.CreateGameObject("FrameNearEnd", &yardstick.transform());
  nearEnd.transform().SetPosition(row.Units.front()->transform().position());
  manager.FrameNearEnd = nearEnd;
  const YardstickEnemyUnit& last = *row.Units.back();
  const float lastHeight = stickman::kHeight * last.Visual->transform().lossyScale().y;
  engine::GameObject& farEnd = world.CreateGameObject("FrameFarEnd", &yardstick.transform());
  farEnd.transform().SetPosition(last.transform().position() + glm::vec3(0, lastHeight, 0));
  manager.FrameFarEnd = farEnd;
  world.CreateGameObject("EffectsManager").AddComponent<EffectsManager>().Shake = eye.AddComponent<engine::CameraImpulseSource>();
  eye.AddComponent<CameraOffsetManager>();
  // Seen from the army about 30 units away, a normal shake moves it by up to 10 px at 540 x 960,
  // a small one by up to 3 px; a run of heavy kills keeps one shake going, never a stronger one.
  CameraShake& shake = eye.AddComponent<CameraShake>();
  shake.Amplitude = 0.23f;
  shake.Duration = 0.25f;
  shake.ShakeRate = 0.035f;
  shake.SmallShakeAmplitude = 0.07f;
  shake.SmallShakeDuration = 0.12f;
  shake.SmallShakeShakeRate = 0.04f;
}

// The white flash of a heavy hit: one overlay over the scene and its labels, under the screens.
void BuildScreenFlash(engine::World& world) {
  constexpr int kSortingOrder = 5;
  engine::GameObject& object = world.CreateGameObject("ScreenFlash");
  object.AddComponent<engine::Canvas>().SetSortingOrder(kSortingOrder);
  engine::GameObject& overlay = world.CreateGameObject("Overlay", &object.transform());
  engine::RectTransform& rect = overlay.AddComponent<engine::RectTransform>();
  rect.SetAnchors({0, 0}, {1, 1});
  rect.SetSizeDelta({0, 0});
  engine::Image& image = overlay.AddComponent<engine::Image>();
  image.SetRaycastTarget(false);
  object.AddComponent<ScreenFlash>().Overlay = image;
}

// Three stages and a boss stage at most; the ground pieces join into one road. Returns the
// yardstick's scenery.
engine::GameObject& BuildEnviroController(engine::World& world) {
  constexpr std::size_t kMostStages = 4;
  EnviroController& enviro = world.CreateGameObject("EnviroController").AddComponent<EnviroController>();
  for (std::size_t i = 0; i < kMostStages; ++i) {
    engine::GameObject& piece = world.CreateGameObject("StageGround" + std::to_string(i), &enviro.transform());
    piece.transform().SetPosition(StageOrigin(i));
    BuildGroundPiece(piece, kStageStride);
    enviro.StageVisuals.emplace_back(piece);
    enviro.StagesElements.push_back(BuildStageCelebration(piece));
  }
  enviro.YardstickVisual = BuildYardstick(world);
  return *enviro.YardstickVisual;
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

void BuildMainScene(engine::World& world, const MainSceneAssets& assets) {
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
  world.CreateGameObject("LevelLoadManager").AddComponent<LevelLoadManager>().StageTemplates = StageTemplates(assets.Stages());
  BuildCamera(world, BuildEnviroController(world));
  BuildScreenFlash(world);
  BuildPathInput(world);
  BuildTutorial(world);
  BuildAudio(world);
  BuildDynamicResolution(world);
  BuildFightEffects(world);
  AddSkinIcons(world.system<engine::UiSystem>().pictures(), assets.Icons());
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
