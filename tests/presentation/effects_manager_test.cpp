/*
 * Checks that the effects manager resets the time scale when it starts, and that a freeze frame
 * stops game time briefly, shakes the camera and then restores the former speed. The freeze has to
 * be measured in real time, as the game clock stands still meanwhile.
 */
#include "presentation/effects_manager.h"

#include <gtest/gtest.h>

#include "platform/core/transform.h"
#include "services/game_services_fixture.h"

namespace tt {
namespace {

class EffectsManagerTest : public test::GameServicesTest {
 protected:
  EffectsManagerTest() {
    engine::GameObject& camera = world.CreateGameObject("Main Camera");
    effects = &world.CreateGameObject("EffectsManager").AddComponent<EffectsManager>();
    effects->Shake = camera.AddComponent<engine::CameraImpulseSource>();
  }
  engine::Time& Time() { return world.time(); }

  EffectsManager* effects = nullptr;
};

TEST_F(EffectsManagerTest, StartingResetsTheTimeScale) {
  Time().SetTimeScale(0);
  Step();
  EXPECT_FLOAT_EQ(Time().timeScale(), 1.0f);
}

TEST_F(EffectsManagerTest, AFreezeStopsTheGameForSixHundredthsOfRealTimeThenRestoresItsScaleAndRepeatsOnlyAfterAFifthOfASecond) {
  Step();
  // A scale other than 1 tells restoring the former value from resetting to normal speed.
  Time().SetTimeScale(1.2f);
  effects->FreezeFrame();
  EXPECT_FLOAT_EQ(Time().timeScale(), 0.0f);
  EXPECT_TRUE(effects->Shake->IsPlaying());
  Step(3);
  EXPECT_FLOAT_EQ(Time().timeScale(), 0.0f) << "0.05 s";
  Step(2);
  EXPECT_FLOAT_EQ(Time().timeScale(), 1.2f);

  effects->FreezeFrame();
  EXPECT_FLOAT_EQ(Time().timeScale(), 1.2f) << "0.083 s after the last freeze";
  // With the 5 frames above this makes 13 since the first freeze, or 0.217 s, just past the 0.2 s
  // limit.
  Step(8);
  effects->FreezeFrame();
  EXPECT_FLOAT_EQ(Time().timeScale(), 0.0f) << "0.217 s after the last freeze";
}

}  // namespace
}  // namespace tt
