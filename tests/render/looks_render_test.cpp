// The game's looks drawn as a player sees them: the soldier levels, enemies, skins and a small
// stage, from the game camera's place behind and above the start, in a 540 x 960 window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include <glm/common.hpp>

#include "content/looks/effect_looks.h"
#include "content/looks/environment_looks.h"
#include "content/looks/skin_models.h"
#include "content/looks/stage_looks.h"
#include "content/looks/stickman_clips.h"
#include "content/looks/unit_models.h"
#include "platform/core/world.h"
#include "platform/curves/bezier_path.h"
#include "platform/math/rotation.h"
#include "platform/render/camera.h"
#include "platform/render/png_file.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/storage/temp_folder_fixture.h"

namespace tt {
namespace {

// Builds a stage and an army out of the look builders alone, without the game's scene or rules,
// and checks single pixels of the drawn picture. SetUp gives each test a fresh world with its own
// camera, while the window is shared by the whole suite. A test calls BuildStage and BuildArmy,
// then DrawAndRead for the picture, and At to find the pixel where a world point landed. BuildArmy
// also keeps the rigs whose chests are sampled, so it has to run before they are read.
class LooksRenderTest : public engine::TempFolderTest {
 protected:
  static void SetUpTestSuite() { window_ = std::make_unique<engine::Window>(engine::WindowSettings{.vsync = false}); }
  static void TearDownTestSuite() { window_.reset(); }

  void SetUp() override {
    renderer_.AttachWindow(*window_);
    engine::GameObject& eye = world_.CreateGameObject("camera");
    eye.SetTag(engine::Camera::kMainCameraTag);
    eye.transform().SetPositionAndRotation({0, 9, -9}, engine::Euler(40, 0, 0));
    camera_ = &eye.AddComponent<engine::Camera>();
    camera_->backgroundColor = {0.55f, 0.78f, 0.95f, 1};
  }

  engine::GameObject& Place(const char* name, glm::vec3 position, float yaw = 0) {
    engine::GameObject& object = world_.CreateGameObject(name);
    object.transform().SetPositionAndRotation(position, engine::Euler(0, yaw, 0));
    return object;
  }

  // The layout runs along z: start at 0, a tower on each side at 7, enemies at 16. The selection
  // rings go on the start and the left tower only, which leaves the right tower to show the plain
  // look.
  void BuildStage() {
    BuildEnvironment(Place("Environment", {0, 0, 0}), 0);
    BuildGroundPiece(Place("Ground", {0, 0, 0}), 25);
    BuildStartingPointLook(Place("Start", {0, 0, 0}));
    BuildSelectedIndicator(Place("StartSelected", {0, 0, 0}));
    for (const float x : {-3.0f, 3.0f}) {
      engine::GameObject& tower = Place("Tower", {x, 0, 7});
      BuildTowerLook(tower);
      // Made as a child of the tower, so the position set next is relative to it: for the left
      // tower the sparkles end up at (-3, 0.6, 7).
      engine::GameObject& sparkles = world_.CreateGameObject("Sparkles", &tower.transform());
      sparkles.transform().SetLocalPosition({0, 0.6f, 0});
      engine::GameObject& glints = world_.CreateGameObject("Glints", &tower.transform());
      glints.transform().SetLocalPosition({0, 0.9f, 0});
      SetUpTowerParticles(sparkles.AddComponent<engine::ParticleSystem>(), glints.AddComponent<engine::ParticleSystem>());
    }
    BuildSelectedIndicator(Place("TowerSelected", {-3, 0, 7}));
    BuildEnemyPlatformLook(Place("Enemies", {0, 0, 16}));
    engine::GameObject& routes = Place("Routes", {0, 0, 0});
    // Each row is one cubic curve: start, two control points, end. The control points keep the x
    // of the end they belong to, so a road leaves and arrives straight along z and does its
    // sideways bend in between.
    const glm::vec3 curves[][4] = {{{0, 0, 0}, {0, 0, 3}, {-3, 0, 4}, {-3, 0, 7}},
                                   {{0, 0, 0}, {0, 0, 3}, {3, 0, 4}, {3, 0, 7}},
                                   {{-3, 0, 7}, {-3, 0, 11}, {0, 0, 12}, {0, 0, 16}},
                                   {{3, 0, 7}, {3, 0, 11}, {0, 0, 12}, {0, 0, 16}}};
    for (const auto& points : curves) {
      BuildCurveOnGround(routes, engine::CurvePath(engine::BezierPath({points[0], points[1], points[2], points[3]})));
    }
  }

  // The six levels in a row in front of the start, running; skinned soldiers idling on its pad.
  void BuildArmy() {
    for (int level = 0; level < kSoldierLevels; ++level) {
      // One unit apart and centred on x = 0: level 0 stands at -2.5 and level 5 at 2.5.
      engine::GameObject& soldier = Place("Soldier", {-2.5f + static_cast<float>(level), 0, -1.6f});
      soldiers_[level] = BuildSoldierModel(soldier, level);
      soldiers_[level].animator->Play(kRunState);
    }
    // The skins, slots and levels are matched by index, and so are the shirt and item tests below;
    // a skin added or moved here needs the same change in all of them.
    const char* skins[] = {"BaseballCap", "VikingHelmet", "Crown", "SuperheroSuit", "KnightArmour", "GoldenSword", "WizardHat"};
    const glm::vec3 slots[] = {{-0.6f, 0, 0.2f}, {0, 0, 0.3f}, {0.6f, 0, 0.2f}, {-0.3f, 0, -0.3f},
                               {0.3f, 0, -0.3f}, {-0.8f, 0, -0.4f}, {0.8f, 0, -0.4f}};
    const int levels[] = {0, 1, 2, 0, 3, 4, 5};
    for (int i = 0; i < 7; ++i) {
      engine::GameObject& soldier = Place("Skinned", slots[i], 0);
      const StickmanRig rig = BuildSoldierModel(soldier, levels[i]);
      const char* skin = skins[i];
      const bool shirt = i == 3 || i == 4;
      const bool item = i == 5;
      // The skin hangs from the bone it is worn on, so it follows that bone's pose: indices 3 and
      // 4 go on the chest, 5 in the hand, the others on the head.
      engine::Transform* bone = shirt ? rig.chest : item ? rig.hand : rig.head;
      BuildSkinModel(world_.CreateGameObject(skin, bone), skin);
    }
    // Kept in rising order, because the test compares enemies_[0] as the weak enemy with
    // enemies_[4] as the boss.
    const int powers[] = {1, 3, 12, 60, 300};
    const glm::vec3 spots[] = {{-1.1f, 0, 15.4f}, {-0.4f, 0, 15.2f}, {0.4f, 0, 15.3f}, {1.2f, 0, 15.6f}, {0, 0, 16.6f}};
    for (int i = 0; i < 5; ++i) {
      enemies_[i] = BuildEnemyModel(Place("Enemy", spots[i], 180), powers[i]);
    }
    engine::GameObject& fallen = Place("Fallen", {1.8f, 0, 1.6f});
    BuildBloodMark(fallen).SetActive(true);
  }

  // Steps the world by a sixtieth of a second before each Present, so animations and particles
  // have moved on by the time of the capture. The picture returned has been through a PNG file and
  // back, which puts writing and reading under test too. Each test can pass its own environment
  // variable, so that the kept pictures can go to different files.
  engine::PixelImage DrawAndRead(int frames, const char* keepVariable = "TT_LOOKS_SHOWCASE_PNG") {
    for (int frame = 0; frame < frames; ++frame) {
      world_.Step(1.0f / 60);
      renderer_.Present();
    }
    const std::optional<engine::PixelImage> captured = renderer_.CaptureWindow();
    EXPECT_TRUE(captured);
    const auto file = temp_ / "looks.png";
    engine::WritePng(file, *captured);
    // Kept for a person to look at when asked for.
    if (const char* keep = std::getenv(keepVariable)) engine::WritePng(keep, *captured);
    return engine::ReadPng(file).value_or(engine::PixelImage{});
  }

  // Rounds the projected point to the nearest pixel, for example 269.6 to 270. A point the camera
  // cannot map fails the test but still reads pixel (0, 0), so the remaining checks get to run.
  glm::u8vec4 At(const engine::PixelImage& image, glm::vec3 world) const {
    const std::optional<glm::vec3> screen = camera_->WorldToScreenPoint(world);
    EXPECT_TRUE(screen);
    const glm::ivec2 pixel = glm::ivec2(glm::round(glm::vec2(screen.value_or(glm::vec3(0)))));
    return image.Pixel(pixel.x, pixel.y);
  }

  static std::unique_ptr<engine::Window> window_;
  engine::World world_;
  // Taken from world_, which therefore has to be declared before it.
  engine::Renderer& renderer_ = world_.system<engine::Renderer>();
  engine::Camera* camera_ = nullptr;
  StickmanRig soldiers_[kSoldierLevels] = {};
  StickmanRig enemies_[5] = {};
};

std::unique_ptr<engine::Window> LooksRenderTest::window_;

TEST_F(LooksRenderTest, SoldiersEnemiesAndTheStageReadFromTheGameCamera) {
  BuildStage();
  BuildArmy();
  // 20 frames are a third of a second of running and idling. The chests are looked up after this,
  // so the samples follow the pose that was drawn.
  const engine::PixelImage image = DrawAndRead(20);
  ASSERT_EQ(image.width, 540);

  const glm::u8vec4 blue = At(image, soldiers_[0].chest->position());
  // Channels are compared with a margin rather than with exact colours, since light and shade
  // change the values but should leave the dominant channel in front.
  EXPECT_GT(blue.b, blue.r + 60) << "level 0 is blue";
  const glm::u8vec4 gold = At(image, soldiers_[5].chest->position());
  EXPECT_GT(gold.r, 150) << "level 5 is gold";
  EXPECT_GT(gold.g, gold.b + 60) << "level 5 is gold";
  const glm::u8vec4 red = At(image, enemies_[4].chest->position());
  EXPECT_GT(red.r, red.g + 40) << "the boss is red";
  EXPECT_LT(red.r, At(image, enemies_[0].chest->position()).r) << "and darker than a weak enemy";

  const glm::u8vec4 road = At(image, {1.5f, 0, 10});  // clear of the figures
  const glm::u8vec4 meadow = At(image, {-8, -0.3f, 30});
  EXPECT_GT(road.r, meadow.r + 40) << "the road stands out of the grass";
  EXPECT_GT(meadow.g, meadow.r + 30) << "the grass";
  // The ring lies around the tower at (-3, 0, 7); this point is 1.2 units from its middle, on the
  // side nearer the camera.
  const glm::u8vec4 ring = At(image, {-3, 0, 5.8f});
  EXPECT_GT(ring.r, 200) << "the selected tower's ring is yellow";
  EXPECT_LT(ring.b, 120) << "the selected tower's ring is yellow";
}

// Only the picture's width is checked here; the details themselves are for a person to judge in
// the file kept through TT_LOOKS_CLOSEUP_PNG.
TEST_F(LooksRenderTest, CloseUpTheLevelsAndSkinsShowTheirDetails) {
  BuildStage();
  BuildArmy();
  const glm::vec3 eye(0, 2.2f, -6.4f);
  // LookRotation takes a direction, not a target, hence the subtraction: (0, 0.3, -0.4) minus the
  // eye gives (0, -1.9, 6), forwards and slightly down. This replaces the pose set in SetUp.
  camera_->transform().SetPositionAndRotation(eye, engine::LookRotation(glm::vec3(0, 0.3f, -0.4f) - eye));
  const engine::PixelImage image = DrawAndRead(12, "TT_LOOKS_CLOSEUP_PNG");
  ASSERT_EQ(image.width, 540);
}

}  // namespace
}  // namespace tt
