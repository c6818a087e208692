#include "content/dynamic_resolution.h"

#include <gtest/gtest.h>

#include "content/main_scene_fixture.h"
#include "platform/log/log_capture.h"
#include "platform/render/renderer.h"
#include "presentation/kz_dynamic_resolution.h"

namespace tt {
namespace {

class DynamicResolutionInMain : public test::MainSceneTest {};

// Fixed 1/60 s frames are a steady 60 per second: a level played headless never changes the scale.
TEST_F(DynamicResolutionInMain, ShipsWithoutItsTextAndLeavesAHeadlessLevelAtFullScale) {
  KZ_DynamicResolution* resolution = world.FindObjectOfType<KZ_DynamicResolution>();
  ASSERT_NE(resolution, nullptr);
  EXPECT_FALSE(resolution->ShowDebugUI);
  ASSERT_TRUE(resolution->CanvasGO);
  EXPECT_FALSE(resolution->CanvasGO->activeInHierarchy());

  engine::LogCapture log;
  StartFromMenu();
  Step(600);
  EXPECT_FLOAT_EQ(world.system<engine::Renderer>().renderScale(), 1.0f);
  for (const engine::LogLine& line : log.Lines()) EXPECT_FALSE(line.text.starts_with("New render scale")) << line.text;
}

}  // namespace
}  // namespace tt
