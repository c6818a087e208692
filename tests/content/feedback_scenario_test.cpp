// The game scene's sound and vibrations as the real game plays.
#include <gtest/gtest.h>

#include "content/main_scene_fixture.h"
#include "platform/audio/audio_source.h"
#include "presentation/audio_manager.h"
#include "units/player_unit.h"
#include "units/pool_manager.h"
#include "units/yardstick_controller.h"
#include "units/yardstick_enemy_unit.h"

namespace tt {
namespace {

class FeedbackScenario : public test::MainSceneTest {};

TEST_F(FeedbackScenario, TheMarchIsQuietestForAFewSoldiersAndReachesItsAuthoredVolumeAtAHundred) {
  engine::AudioSource& footsteps = *AudioManager::instance()->FootstepsSource;
  // Read before play starts, because the march changes this same volume with the size of the army.
  const float authored = footsteps.volume();
  ASSERT_GT(authored, 0.05f);
  game->Progress.startingUnits = 1;
  StartFromMenu();
  Step();
  // The volume rises in a straight line from 0.05 by a hundredth of the rest per soldier: an
  // authored 0.45 would give 0.054 for one.
  EXPECT_NEAR(footsteps.volume(), 0.05f + (authored - 0.05f) / 100, 1e-5f);
  for (int i = 0; i < 99; ++i) level->AddUnit(PoolManager::instance()->SpawnUnit(0, nullptr));
  Step();
  EXPECT_NEAR(footsteps.volume(), authored, 1e-5f);
}

TEST_F(FeedbackScenario, EachYardstickKillVibratesOnTopOfTheRateLimitedDeathVibration) {
  ShowLevel(1);
  StartFromMenu();
  Step(10);
  YardstickController& yardstick = *YardstickController::instance();
  // Earlier play may have vibrated already, so only the difference counts.
  const int before = services.haptics.lightImpactCount();
  for (int k = 0; k < 2; ++k) {
    PlayerUnit& soldier = PoolManager::instance()->SpawnUnit(3, nullptr);
    level->AddUnit(soldier);
    // Both kills happen without a step between them, so the rate limit lets one death vibration
    // through: 2 + 1 = 3.
    yardstick.Units[static_cast<std::size_t>(k)]->OnTriggerEnter(*soldier.Collider);
  }
  ASSERT_EQ(yardstick.KilledCounter, 2);
  EXPECT_EQ(services.haptics.lightImpactCount() - before, 3) << "two impacts, one death vibration in the frame";
}

}  // namespace
}  // namespace tt
