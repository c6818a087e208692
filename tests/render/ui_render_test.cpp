// The interface toolkit drawn by the renderer in a real window: the game's own path from
// canvases to pixels.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/core/world.h"
#include "platform/render/png_file.h"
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

// Scales the bytes to 0..1 and leaves alpha out, so the result runs from 0 for equal colours to
// about 1.73 between black and white.
float Distance(const glm::u8vec4& pixel, glm::vec4 color) {
  return glm::distance(glm::vec3(pixel) / 255.0f, glm::vec3(color));
}

// Builds a small canvas by hand, runs a few frames and reads single pixels at places worked out
// from the layout.
TEST(UiRenderTest, CanvasesReachTheWindowThroughTheRenderer) {
  Window window(WindowSettings{.vsync = false});
  // Declared after the window so that it is destroyed before it: the renderer inside the world
  // goes while its window still exists.
  World world;
  UiSystem& ui = world.system<UiSystem>();  // before the renderer: its draw hook runs first
  Renderer& renderer = world.system<Renderer>();
  renderer.AttachWindow(window);
  renderer.SetUiDrawList(&ui.drawList());

  GameObject& canvas = world.CreateGameObject("canvas");
  canvas.AddComponent<Canvas>();
  // Makes a child of the canvas; position and size are in canvas points, with the origin at the
  // canvas centre and y pointing up.
  auto element = [&](const char* name, glm::vec2 position, glm::vec2 size) -> GameObject& {
    GameObject& object = world.CreateGameObject(name, &canvas.transform());
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return object;
  };
  // At half scale the 800 x 600 panel covers pixels 70..470 across and 330..630 down.
  Image& panel = element("panel", {0, 0}, {800, 600}).AddComponent<Image>();
  panel.SetSprite(UiSprite::RoundedPanel);
  panel.SetColor(kPanel);
  // Its centre falls on pixel (270, 230) with a radius of 50, well above the panel's top edge at
  // row 330, so the two colours are sampled apart.
  Image& badge = element("badge", {0, 500}, {200, 200}).AddComponent<Image>();
  badge.SetSprite(UiSprite::Circle);
  badge.SetColor(kCoinBadge);
  badge.gameObject().AddComponent<Button>();  // a button at rest keeps its image's colour
  // The label's box covers columns 95..445 and rows 430..530. The panel's sample at (90, 360) is
  // outside it, so no letter can spoil that reading.
  Text& label = element("label", {0, 0}, {700, 200}).AddComponent<Text>();
  label.SetText("1,000 <sprite name=\"Coin\">");
  label.SetFontSize(120);

  for (int frame = 0; frame < 3; ++frame) {
    window.PumpEvents(world);
    world.Step(1.0f / 60);
    renderer.Present();
  }
  const std::optional<PixelImage> shot = renderer.CaptureWindow();
  // Stops the test here when there is no capture, since the checks below dereference it.
  ASSERT_TRUE(shot);
  // 540 x 960 is half the reference size: canvas point (x, y) is pixel (270 + x/2, 480 - y/2).
  EXPECT_LT(Distance(shot->Pixel(270 - 180, 480 - 120), kPanel), 0.05f) << "the panel";
  // Canvas y grows upwards and pixel rows grow downwards, so 500 points up becomes row 480 - 250 =
  // 230.
  EXPECT_LT(Distance(shot->Pixel(270, 480 - 250), kCoinBadge), 0.05f) << "the badge";
  EXPECT_LT(Distance(shot->Pixel(2, 2), glm::vec4(0, 0, 0, 1)), 0.05f) << "no camera: the window is cleared to black";
  int unlikePanel = 0;
  // Row 480 is the middle of both panel and label, and columns 100..439 stay inside both, so a
  // pixel far from the panel's colour must come from the label.
  for (int x = 270 - 170; x < 270 + 170; ++x) {
    if (Distance(shot->Pixel(x, 480), kPanel) > 0.3f) ++unlikePanel;
  }
  EXPECT_GT(unlikePanel, 20) << "the text and its coin draw over the panel along its middle line";
}

// Counts pixels by their dominant channel instead of comparing with a reference image, so small
// differences in filtering do not matter.
TEST(UiRenderTest, AnImageShowsAShippedPictureWithItsColoursOverWhatIsBehind) {
  Window window(WindowSettings{.vsync = false});
  World world;
  UiSystem& ui = world.system<UiSystem>();
  Renderer& renderer = world.system<Renderer>();
  renderer.AttachWindow(window);
  renderer.SetUiDrawList(&ui.drawList());
  const auto icon = std::filesystem::path(TT_SOURCE_DATA) / "icons" / "BaseballCapIcon.png";
  // The name given here is the one SetPicture uses below. A failed load ends the test before
  // anything is drawn.
  ASSERT_TRUE(ui.pictures().Load("BaseballCapIcon", icon));

  GameObject& canvas = world.CreateGameObject("canvas");
  canvas.AddComponent<Canvas>();
  GameObject& object = world.CreateGameObject("icon", &canvas.transform());
  RectTransform& rect = object.AddComponent<RectTransform>();
  // With no position set, the 400-point square sits in the middle of the canvas and takes 200 x
  // 200 pixels.
  rect.SetSizeDelta({400, 400});
  object.AddComponent<Image>().SetPicture("BaseballCapIcon");
  for (int frame = 0; frame < 3; ++frame) {
    world.Step(1.0f / 60);
    renderer.Present();
  }
  const std::optional<PixelImage> shot = renderer.CaptureWindow();
  ASSERT_TRUE(shot);
  // The picture covers pixels 170..370 across and 380..580 down; around the soldier it is clear.
  int blue = 0;
  int red = 0;
  for (int y = 380; y < 580; ++y) {
    for (int x = 170; x < 370; ++x) {
      const glm::u8vec4 pixel = shot->Pixel(x, y);
      // The bytes are promoted to int before the addition, so 250 + 60 is 310 and does not wrap
      // round. Each comparison adds 0 or 1.
      blue += pixel.b > pixel.r + 60;
      red += pixel.r > pixel.g + 80 && pixel.r > pixel.b + 80;
    }
  }
  // A tenth of the picture's 40,000 pixels, that is more than 4,000.
  EXPECT_GT(blue, 200 * 200 / 10) << "the soldier";
  EXPECT_GT(red, 100) << "his cap";
  // Two pixels in from the picture's top left corner at (170, 380), so this tests the picture's
  // own transparency and not the empty window.
  EXPECT_LT(Distance(shot->Pixel(172, 382), glm::vec4(0, 0, 0, 1)), 0.05f) << "the clear corner shows the black behind";
  EXPECT_LT(Distance(shot->Pixel(100, 100), glm::vec4(0, 0, 0, 1)), 0.05f) << "nothing outside the image";
}

}  // namespace
}  // namespace engine
