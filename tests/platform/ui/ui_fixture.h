#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "platform/core/probe.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_system.h"

namespace engine::testing {

// A canvas on a 1080 x 1920 window, where a canvas unit is a pixel: canvas point (x, y) is
// window pixel (540 + x, 960 - y). Pointer input is scripted.
class UiTest : public ::testing::Test {
 protected:
  UiTest() { world.system<Screen>().SetSize({1080, 1920}); }

  static glm::vec2 Pixel(glm::vec2 canvasPoint) { return {540 + canvasPoint.x, 960 - canvasPoint.y}; }

  RectTransform& Element(const char* name, glm::vec2 position, glm::vec2 size, Transform* parent = nullptr) {
    GameObject& object = world.CreateGameObject(name, parent ? parent : &canvasObject.transform());
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetAnchoredPosition(position);
    rect.SetSizeDelta(size);
    return rect;
  }
  // A plain white image: something the pointer hits.
  Image& Panel(const char* name, glm::vec2 position, glm::vec2 size, Transform* parent = nullptr) {
    return Element(name, position, size, parent).gameObject().AddComponent<Image>();
  }

  std::int64_t NextFrame() const { return world.time().frameCount() + 1; }
  void Frames(int count) { StepFrames(world, count); }
  // Pressed in one frame and released in the next, at a canvas point.
  void Click(glm::vec2 canvasPoint) {
    script.Press(NextFrame(), Pixel(canvasPoint)).Release(NextFrame() + 1);
    Frames(2);
  }

  World world;
  UiSystem& ui = world.system<UiSystem>();
  GameObject& canvasObject = world.CreateGameObject("canvas");
  Canvas& canvas = canvasObject.AddComponent<Canvas>();
  EventSystem& events = world.system<EventSystem>();
  ScriptedInput& script = world.system<Input>().AddSource<ScriptedInput>();
};

}  // namespace engine::testing
