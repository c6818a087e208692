/*
 * Checks that the overlay flash starts at its peak, fades every frame, restarts on a repeat and
 * hides the overlay at its end. The fixture gives the flash its overlay and steps one frame, so
 * each test begins with an idle flash.
 */
#include "presentation/screen_flash.h"

#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/ui/image.h"

namespace tt {
namespace {

constexpr float kFrame = 1.0f / 60;

class ScreenFlashTest : public ::testing::Test {
 protected:
  ScreenFlashTest() {
    engine::Image& image = world.CreateGameObject("Overlay").AddComponent<engine::Image>();
    overlay = &image;
    flash = &world.CreateGameObject("ScreenFlash").AddComponent<ScreenFlash>();
    flash->Overlay = image;
    world.Step(kFrame);
  }
  bool Shown() const { return overlay->isActiveAndEnabled(); }

  engine::World world;
  engine::Image* overlay = nullptr;
  ScreenFlash* flash = nullptr;
};

TEST_F(ScreenFlashTest, FadesFromItsPeakToNothingAndARepeatRestartsTheOneFlash) {
  EXPECT_FALSE(Shown()) << "idle";
  flash->Flash();
  EXPECT_TRUE(Shown());
  EXPECT_FLOAT_EQ(overlay->color().a, 0.25f);
  float last = overlay->color().a;
  for (int frame = 0; frame < 4; ++frame) {
    world.Step(kFrame);
    EXPECT_LT(overlay->color().a, last);
    last = overlay->color().a;
  }
  flash->Flash();
  EXPECT_FLOAT_EQ(overlay->color().a, 0.25f) << "restarted, not stacked";
  // Seven frames are about 0.117 s, just short of 0.12 s, and two more reach 0.15 s. Without the
  // restart the four earlier frames would count too, and the flash would already be over here.
  for (int frame = 0; frame < 7; ++frame) world.Step(kFrame);
  EXPECT_TRUE(Shown());
  world.Step(kFrame);
  world.Step(kFrame);
  EXPECT_FALSE(Shown()) << "0.12 s after the last flash";
  EXPECT_FALSE(flash->IsFlashing());
}

TEST_F(ScreenFlashTest, FadesOnRealTimeWhileTheGameIsFrozen) {
  world.time().SetTimeScale(0);
  flash->Flash();
  // Nine frames are 0.15 s of real time, past the flash's 0.12 s, while game time stands still.
  for (int frame = 0; frame < 9; ++frame) world.Step(kFrame);
  EXPECT_FALSE(Shown());
}

}  // namespace
}  // namespace tt
