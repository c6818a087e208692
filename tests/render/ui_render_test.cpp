// The interface toolkit drawn by the renderer in a real window: the game's own path from
// canvases to pixels.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/core/world.h"
#include "platform/render/pixel_image.h"
#include "platform/render/renderer.h"
#include "platform/render/window.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_system.h"

namespace engine {
namespace {

constexpr glm::vec4 kPanel{0.1f, 0.3f, 0.8f, 1};
constexpr glm::vec4 kCoinBadge{0.9f, 0.2f, 0.6f, 1};

float Distance(const glm::u8vec4& pixel, glm::vec4 color) {
  return glm::distance(glm::vec3(pixel) / 255.0f, glm::vec3(color));
}

TEST(UiRenderTest, CanvasesReachTheWindowThroughTheRenderer) {
  Window window(WindowSettings{.vsync = false});
  World world;
  UiSystem& ui = world.system<UiSystem>();  // before the renderer: its draw hook runs first
  Renderer& renderer = world.system<Renderer>();
  renderer.AttachWindow(window);
  renderer.SetUiDrawList(&ui.drawList());

  GameObject& canvas = world.CreateGameObject("canvas");
  canvas.AddComponent<Canvas>();
  auto element = [&](const char* name, glm::vec2 position, glm::vec2 size) -> GameObject& {
    GameObject& object = world.CreateGameObject(name, &canvas.transform());
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
  };
  Image& panel = element("panel", {0, 0}, {800, 600}).AddComponent<Image>();
  panel.SetSprite(UiSprite::RoundedPanel);
  panel.SetColor(kPanel);
  Image& badge = element("badge", {0, 500}, {200, 200}).AddComponent<Image>();
  badge.SetSprite(UiSprite::Circle);
  badge.SetColor(kCoinBadge);
  badge.gameObject().AddComponent<Button>();  // a button at rest keeps its image's colour
  Text& label = element("label", {0, 0}, {700, 200}).AddComponent<Text>();
  label.SetText("1,000 <sprite name=\"Coin\">");
  label.SetFontSize(120);

  for (int frame = 0; frame < 3; ++frame) {
    window.PumpEvents(world);
    world.Step(1.0f / 60);
    window.Present();
  }
  const std::optional<PixelImage> shot = renderer.CaptureWindow();
  ASSERT_TRUE(shot);
  // 540 x 960 is half the reference size: canvas point (x, y) is pixel (270 + x/2, 480 - y/2).
  EXPECT_LT(Distance(shot->Pixel(270 - 180, 480 - 120), kPanel), 0.05f) << "the panel";
  EXPECT_LT(Distance(shot->Pixel(270, 480 - 250), kCoinBadge), 0.05f) << "the badge";
  EXPECT_LT(Distance(shot->Pixel(2, 2), glm::vec4(0, 0, 0, 1)), 0.05f) << "no camera: the window is cleared to black";
  int unlikePanel = 0;
  for (int x = 270 - 170; x < 270 + 170; ++x) {
    if (Distance(shot->Pixel(x, 480), kPanel) > 0.3f) ++unlikePanel;
  }
  EXPECT_GT(unlikePanel, 20) << "the text and its coin draw over the panel along its middle line";
}

}  // namespace
}  // namespace engine
