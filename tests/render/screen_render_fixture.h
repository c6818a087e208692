#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <glm/geometric.hpp>

#include "content/main_scene_fixture.h"
#include "platform/core/game_object.h"
#include "platform/render/pixel_image.h"
#include "platform/render/png_file.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace tt::test {

// The real game drawn in a window of the size the test is given: the portrait sizes a phone may
// have and a landscape desktop window. TT_SCREEN_SHOTS names a folder that keeps the pictures for
// a person to look at.
class ScreenRenderTest : public MainSceneTest, public testing::WithParamInterface<glm::ivec2> {
 protected:
  static void TearDownTestSuite() { window_.reset(); }

  void SetUp() override {
    // One window at a time, and the last test's world (with its GL objects) is gone by now.
    window_.reset();
    window_ = std::make_unique<engine::Window>(engine::WindowSettings{.size = GetParam(), .vsync = false});
    engine::Renderer& renderer = world.system<engine::Renderer>();
    renderer.AttachWindow(*window_);
    renderer.SetUiDrawList(&world.system<engine::UiSystem>().drawList());
    MainSceneTest::SetUp();
  }
  // The window after `seconds` more of play.
  engine::PixelImage Draw(double seconds) {
    for (int frame = 0; frame < std::lround(seconds * 60); ++frame) {
      Step();
      world.system<engine::Renderer>().Present();
    }
    std::optional<engine::PixelImage> captured = world.system<engine::Renderer>().CaptureWindow();
    EXPECT_TRUE(captured);
    return captured.value_or(engine::PixelImage{});
  }
  // The same, kept as <name>_<width>x<height>.png in TT_SCREEN_SHOTS when it is set.
  engine::PixelImage Draw(double seconds, const std::string& name) {
    engine::PixelImage image = Draw(seconds);
    if (const char* shots = std::getenv("TT_SCREEN_SHOTS"))
      engine::WritePng(std::string(shots) + "/" + name + "_" + std::to_string(GetParam().x) + "x" +
                           std::to_string(GetParam().y) + ".png",
                       image);
    return image;
  }
  // The element is drawn whole inside the window.
  void ExpectInsideWindow(const engine::GameObject& element) const {
    const auto corners = element.GetComponent<engine::RectTransform>()->PixelCorners();
    ASSERT_TRUE(corners) << element.name();
    for (const glm::vec2 corner : *corners) {
      EXPECT_GE(corner.x, 0) << element.name();
      EXPECT_GE(corner.y, 0) << element.name();
      EXPECT_LE(corner.x, GetParam().x) << element.name();
      EXPECT_LE(corner.y, GetParam().y) << element.name();
    }
  }
  // The colour drawn over the element at `at`, a share of its width and height from its top left;
  // components from 0 to 1.
  static glm::vec3 ColourAt(const engine::PixelImage& image, const engine::GameObject& element, glm::vec2 at) {
    const auto corners = element.GetComponent<engine::RectTransform>()->PixelCorners();
    if (!corners) return glm::vec3(-1);
    const glm::ivec2 pixel((*corners)[0] + ((*corners)[2] - (*corners)[0]) * at);
    return glm::vec3(image.Pixel(pixel.x, pixel.y)) / 255.0f;
  }

  static inline std::unique_ptr<engine::Window> window_;
};

inline std::string WindowSizeName(const testing::TestParamInfo<glm::ivec2>& param) {
  return std::to_string(param.param.x) + "x" + std::to_string(param.param.y);
}

}  // namespace tt::test
