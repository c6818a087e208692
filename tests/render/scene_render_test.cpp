// Draws a small scene into a real window under a virtual X server and checks the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <memory>

#include "platform/allocation_counter.h"
#include "platform/core/world.h"
#include "platform/math/rotation.h"
#include "platform/render/camera.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_detail.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/render/png_file.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/storage/temp_folder_fixture.h"

namespace engine {
namespace {

constexpr glm::vec4 kSky{0.5f, 0.7f, 0.9f, 1};
constexpr glm::vec4 kGround{0.2f, 0.6f, 0.2f, 1};
constexpr glm::vec4 kRed{0.9f, 0.1f, 0.1f, 1};
constexpr glm::vec4 kPanel{1.0f, 0.5f, 0.0f, 1};
constexpr glm::u8vec4 kAtlasBlock{40, 200, 220, 255};
constexpr glm::vec3 kBoxCentre{0, 1, 3};
constexpr glm::vec3 kSparkCentre{3, 2, -1};
constexpr glm::vec3 kFloaterCentre{-3.5f, 1.2f, 2};

// 8 x 4 texels: a white 4 x 4 block on the left for solid colours, a cyan one on the right.
UiAtlas MakeAtlas() {
  UiAtlas atlas{8, 4, decltype(UiAtlas::rgba)(8 * 4 * 4), 1};
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x) {
      const glm::u8vec4 texel = x < 4 ? glm::u8vec4(255) : kAtlasBlock;
      for (int c = 0; c < 4; ++c) atlas.rgba[(y * 8 + x) * 4 + c] = texel[c];
    }
  }
  return atlas;
}

// Corners clockwise from the top left; uvs the centre of one block, so filtering cannot blur it.
UiQuad Rect(glm::vec2 topLeft, glm::vec2 size, glm::vec2 uv, glm::vec4 color) {
  return {{topLeft, topLeft + glm::vec2(size.x, 0), topLeft + size, topLeft + glm::vec2(0, size.y)},
          {uv, uv, uv, uv},
          color};
}

GameObject& AddMesh(World& world, Mesh mesh, glm::vec3 position, glm::vec3 scale, glm::vec4 color,
                    bool castsShadow = false) {
  GameObject& object = world.CreateGameObject("mesh");
  object.transform().SetPosition(position);
  object.transform().SetLocalScale(scale);
  object.AddComponent<MeshRenderer>(mesh, color, castsShadow);
  return object;
}

class SceneRenderTest : public TempFolderTest {
 protected:
  static void SetUpTestSuite() { window_ = std::make_unique<Window>(WindowSettings{.vsync = false}); }
  static void TearDownTestSuite() { window_.reset(); }

  void SetUp() override {
    renderer_.AttachWindow(*window_);

    GameObject& eye = world_.CreateGameObject("camera");
    eye.SetTag(Camera::kMainCameraTag);
    eye.transform().SetPosition({0, 8, -12});
    eye.transform().SetRotation(LookRotation(glm::vec3(0, 0, 2) - glm::vec3(0, 8, -12)));
    camera_ = &eye.AddComponent<Camera>();
    camera_->backgroundColor = kSky;

    AddMesh(world_, Mesh::Plane, {0, 0, 0}, {3, 1, 3}, kGround);
    AddMesh(world_, Mesh::Box, kBoxCentre, glm::vec3(2), kRed, true);
    AddMesh(world_, Mesh::Box, {-4, 0.5f, 8}, glm::vec3(1), kRed);
    AddMesh(world_, Mesh::Sphere, kFloaterCentre, glm::vec3(0.6f), {0.9f, 0.9f, 0.2f, 1}, true);
    AddMesh(world_, Mesh::Capsule, {4, 1, 6}, glm::vec3(1), {0.3f, 0.3f, 0.9f, 1});
    AddMesh(world_, Mesh::Cylinder, {-2, 1, 9}, glm::vec3(1), {0.6f, 0.3f, 0.1f, 1});
    AddMesh(world_, Mesh::Cone, {2, 0.5f, 10}, glm::vec3(1), {0.9f, 0.5f, 0.9f, 1});
    AddMesh(world_, Mesh::Quad, {0, 3, 12}, glm::vec3(2), {0.9f, 0.9f, 0.9f, 1});

    LineRenderer& line = world_.CreateGameObject("line").AddComponent<LineRenderer>();
    line.points = {{-3, 0.05f, -3}, {3, 0.05f, -3}};
    line.width = 0.8f;
    line.colorGradient = ColorGradient({{0, {1, 0, 0, 1}}, {1, {0, 0, 1, 1}}});

    GameObject& sparks = world_.CreateGameObject("sparks");
    sparks.transform().SetPosition(kSparkCentre);
    sparks_ = &sparks.AddComponent<ParticleSystem>();
    sparks_->rateOverTime = 30;
    sparks_->startSpeed = {0, 0};  // they stay together, as one disc of known size
    sparks_->startSize = 1.5f;
    sparks_->lifetime = 100;

    ui_.atlas = &atlas_;
    ui_.quads = {Rect({20, 20}, {200, 100}, {0.25f, 0.5f}, kPanel),
                 Rect({300, 20}, {100, 100}, {0.75f, 0.5f}, glm::vec4(1))};
    renderer_.SetUiDrawList(&ui_);
  }

  // Runs a few frames, then saves the window as the game's --screenshot does and reads it back.
  PixelImage DrawAndRead() {
    for (int frame = 0; frame < 3; ++frame) {
      world_.Step(1.0f / 60);
      renderer_.Present();
    }
    const std::optional<PixelImage> captured = renderer_.CaptureWindow();
    EXPECT_TRUE(captured);
    const auto file = temp_ / "scene.png";
    WritePng(file, *captured);
    std::optional<PixelImage> read = ReadPng(file);
    EXPECT_TRUE(read);
    return read.value_or(PixelImage{});
  }

  glm::ivec2 PixelOf(glm::vec3 world) const {
    const std::optional<glm::vec3> screen = camera_->WorldToScreenPoint(world);
    EXPECT_TRUE(screen);
    return glm::ivec2(glm::round(glm::vec2(screen.value_or(glm::vec3(0)))));
  }

  static std::unique_ptr<Window> window_;
  World world_;
  Renderer& renderer_ = world_.system<Renderer>();
  Camera* camera_ = nullptr;
  ParticleSystem* sparks_ = nullptr;
  UiAtlas atlas_ = MakeAtlas();
  UiDrawList ui_;
};

std::unique_ptr<Window> SceneRenderTest::window_;

::testing::AssertionResult Near(glm::u8vec4 actual, glm::vec4 expected, int tolerance) {
  const glm::ivec3 want = glm::ivec3(glm::round(glm::vec3(expected) * 255.0f));
  const glm::ivec3 got(actual);
  const glm::ivec3 off = glm::abs(got - want);
  if (off.x <= tolerance && off.y <= tolerance && off.z <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "pixel (" << got.x << ", " << got.y << ", " << got.z << ") is not within "
                                       << tolerance << " of (" << want.x << ", " << want.y << ", " << want.z << ")";
}

// What a lit flat surface facing `normal` shows under the renderer's light.
glm::vec4 Lit(glm::vec4 color, glm::vec3 normal, const Light& light) {
  const float facing = std::max(glm::dot(normal, -glm::normalize(light.direction)), 0.0f);
  return glm::min(color * glm::vec4(light.ambient + light.color * facing, 1), glm::vec4(1));
}

class RenderScaleTest : public SceneRenderTest, public ::testing::WithParamInterface<float> {};

TEST_P(RenderScaleTest, EachPartOfTheSceneShowsWhereTheCameraMapsIt) {
  renderer_.SetRenderScale(GetParam());
  const PixelImage image = DrawAndRead();
  ASSERT_EQ(image.width, 540);
  ASSERT_EQ(image.height, 960);
  const auto at = [&](glm::vec3 world) {
    const glm::ivec2 pixel = PixelOf(world);
    return image.Pixel(pixel.x, pixel.y);
  };

  EXPECT_TRUE(Near(image.Pixel(270, 5), kSky, 2)) << "sky";
  const glm::u8vec4 ground = at({0, 0, -6});
  EXPECT_TRUE(Near(ground, Lit(kGround, {0, 1, 0}, renderer_.light), 4)) << "ground";

  const glm::u8vec4 box = at(kBoxCentre);
  EXPECT_GT(box.r, 120) << "box";
  EXPECT_LT(box.g, 60) << "box";
  EXPECT_LT(box.b, 60) << "box";

  const glm::u8vec4 shadow = at({kFloaterCentre.x, 0, kFloaterCentre.z});
  EXPECT_LT(shadow.g, ground.g * 0.85f) << "shadow under the floating sphere";
  EXPECT_GT(shadow.g, shadow.r) << "the ground shows through the shadow";

  EXPECT_TRUE(Near(at({0, 0.05f, -3}), {0.5f, 0, 0.5f, 1}, 16)) << "middle of the red-to-blue line";
  const glm::u8vec4 lineStart = at({-2.7f, 0.05f, -3});
  EXPECT_GT(lineStart.r, 200) << "start of the line";
  EXPECT_LT(lineStart.b, 40) << "start of the line";

  const glm::u8vec4 spark = at(kSparkCentre);
  EXPECT_GE(glm::min(spark.r, glm::min(spark.g, spark.b)), 240) << "white particles";

  // The interface is drawn at the window's own size whatever the render scale.
  EXPECT_TRUE(Near(image.Pixel(120, 70), kPanel, 2)) << "panel";
  EXPECT_TRUE(Near(image.Pixel(21, 21), kPanel, 2)) << "panel's corner";
  EXPECT_TRUE(Near(image.Pixel(18, 18), kSky, 2)) << "just outside the panel";
  EXPECT_TRUE(Near(image.Pixel(350, 70), glm::vec4(kAtlasBlock) / 255.0f, 2)) << "atlas block";
}

INSTANTIATE_TEST_SUITE_P(Scales, RenderScaleTest, ::testing::Values(1.0f, 0.5f, 0.25f));

TEST_F(SceneRenderTest, EachMeshKindIsOneDrawCallAndEachEffectKindOneMore) {
  DrawAndRead();
  // Seven mesh kinds (two boxes among them), then shadows, the line, particles and the interface.
  EXPECT_EQ(renderer_.drawCalls(), 7 + 4);
}

// Thousands of small copies of one shape, more than one flush's worth, each in its own colour:
// every copy shows its own, whichever batch, left-over run or flush it is drawn in.
TEST_F(SceneRenderTest, EveryCopyOfAShapeShowsWhereItIsInItsOwnColour) {
  // Seven colours told apart by which channels are lit, whatever the light does to them.
  const auto channels = [](glm::u8vec4 pixel) {
    const int top = std::max({pixel.r, pixel.g, pixel.b});
    if (top < 40) return 0;
    return (pixel.r * 2 > top ? 1 : 0) | (pixel.g * 2 > top ? 2 : 0) | (pixel.b * 2 > top ? 4 : 0);
  };
  constexpr int kColumns = 90;
  constexpr int kRows = 100;
  constexpr glm::vec3 kEye{0, 500, 0};
  constexpr float kDistance = 40;
  camera_->transform().SetPosition(kEye);
  camera_->transform().SetRotation(LookRotation({0, 0, 1}));
  camera_->backgroundColor = glm::vec4(0, 0, 0, 1);
  ui_.quads.clear();

  for (const Mesh mesh : {Mesh::Box, Mesh::Sphere}) {
    SCOPED_TRACE(::testing::Message() << "mesh " << static_cast<int>(mesh));
    std::vector<GameObject*> copies;
    std::vector<glm::vec3> centres;
    for (int i = 0; i < kColumns * kRows; ++i) {
      const float column = static_cast<float>(i % kColumns) - (kColumns - 1) / 2.0f;
      const float row = static_cast<float>(i / kColumns) - (kRows - 1) / 2.0f;
      const glm::vec3 centre = kEye + glm::vec3(column * 0.25f, row * 0.4f, kDistance);
      const int bits = i % 7 + 1;
      const glm::vec4 color(bits & 1, (bits >> 1) & 1, bits >> 2, 1);
      copies.push_back(&AddMesh(world_, mesh, centre, glm::vec3(0.15f), color));
      centres.push_back(centre);
    }
    const PixelImage image = DrawAndRead();
    int wrong = 0;
    for (int i = 0; i < kColumns * kRows; ++i) {
      const glm::ivec2 pixel = PixelOf(centres[i]);
      const int got = channels(image.Pixel(pixel.x, pixel.y));
      if (got != i % 7 + 1 && ++wrong <= 5) ADD_FAILURE() << "copy " << i << " shows colour " << got;
    }
    EXPECT_EQ(wrong, 0);
    for (GameObject* copy : copies) world_.Destroy(*copy);
    world_.Step(1.0f / 60);
  }
}

// A small sphere or capsule is drawn as only its part that can face the eye, turned towards the
// eye per copy: from every side, scaled and turned any way, it must still show whole, each point
// inside it covering its pixel.
TEST_F(SceneRenderTest, SmallRoundShapesShowWholeFromEverySide) {
  struct Case {
    const char* name;
    glm::vec3 eye;  // from the shape's centre
    glm::vec3 scale;
    glm::quat rotation;
  };
  const Case cases[] = {
      {"from above and behind", {0, 8, -6}, glm::vec3(0.12f), glm::quat(1, 0, 0, 0)},
      {"from below and behind", {0, -8, -6}, glm::vec3(0.12f), glm::quat(1, 0, 0, 0)},
      {"level", {0, 0, -10}, glm::vec3(0.12f), glm::quat(1, 0, 0, 0)},
      {"nearly straight down", {0.3f, 10, 0.2f}, glm::vec3(0.12f), glm::quat(1, 0, 0, 0)},
      {"nearly straight up", {0.2f, -10, -0.3f}, glm::vec3(0.12f), glm::quat(1, 0, 0, 0)},
      {"from the side, below", {7, -4, 5}, glm::vec3(0.12f), glm::quat(1, 0, 0, 0)},
      {"stretched and tipped over", {0, 8, -6}, {0.16f, 0.1f, 0.12f}, AngleAxis(70, glm::normalize(glm::vec3(1, 0, 1)))},
      {"mirrored", {-5, 6, -6}, {-0.12f, 0.12f, 0.12f}, AngleAxis(30, {0, 1, 0})},
  };
  // High and far from the rest of the scene, which then stays out of view.
  constexpr glm::vec3 kCentre{0, 50, 100};
  constexpr glm::vec4 kShape{1, 1, 1, 1};
  camera_->backgroundColor = glm::vec4(0, 0, 0, 1);
  ui_.quads.clear();

  for (const Mesh mesh : {Mesh::Sphere, Mesh::Capsule}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << "mesh " << static_cast<int>(mesh) << ", " << c.name);
      GameObject& shape = AddMesh(world_, mesh, kCentre, c.scale, kShape);
      shape.transform().SetRotation(c.rotation);
      camera_->transform().SetPosition(kCentre + c.eye);
      camera_->transform().SetRotation(LookRotation(-c.eye));
      const glm::mat4 model = shape.transform().localToWorldMatrix();
      ASSERT_EQ(MeshDetailChooser(camera_->projectionMatrix() * camera_->viewMatrix(), 960).For(mesh, model),
                MeshDetail::Coarse);

      const PixelImage image = DrawAndRead();
      // Points inside the shape: around its centre, and for the capsule along its axis.
      const float inner = 0.3f * std::min({std::abs(c.scale.x), c.scale.y, c.scale.z});
      const Transform& eye = camera_->transform();
      std::vector<glm::vec3> inside = {kCentre, kCentre + eye.right() * inner, kCentre - eye.right() * inner,
                                       kCentre + eye.up() * inner, kCentre - eye.up() * inner};
      if (mesh == Mesh::Capsule) {
        const glm::vec3 axis(model[1]);
        // Within the round ends, which reach one unit each way.
        inside.push_back(kCentre + axis * 0.8f);
        inside.push_back(kCentre - axis * 0.8f);
      }
      for (const glm::vec3& point : inside) {
        const glm::ivec2 pixel = PixelOf(point);
        EXPECT_GT(image.Pixel(pixel.x, pixel.y).r, 40) << "nothing drawn at " << pixel.x << ", " << pixel.y;
      }
      world_.Destroy(shape);
      world_.Step(1.0f / 60);
    }
  }
}

TEST_F(SceneRenderTest, SteadyFramesAllocateNothing) {
  sparks_->lifetime = 0.5f;  // as many die as are born, once the first have lived
  // Whole frames, shown too: each of the renderer's two gathered frames takes its size.
  for (int frame = 0; frame < 60; ++frame) {
    world_.Step(1.0f / 60);
    renderer_.Present();
  }

  const long before = testing::AllocationCount();
  for (int frame = 0; frame < 60; ++frame) {
    world_.Step(1.0f / 60);
    renderer_.Present();
  }
  EXPECT_EQ(testing::AllocationCount() - before, 0);
}

TEST_F(SceneRenderTest, WithoutAMainCameraOnlyTheInterfaceShowsOverBlack) {
  camera_->gameObject().SetTag("Untagged");
  const PixelImage image = DrawAndRead();

  EXPECT_TRUE(Near(image.Pixel(270, 480), glm::vec4(0, 0, 0, 1), 0));
  EXPECT_TRUE(Near(image.Pixel(120, 70), kPanel, 2));
  EXPECT_EQ(renderer_.drawCalls(), 1);
}

}  // namespace
}  // namespace engine
