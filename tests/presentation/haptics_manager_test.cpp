// Vibrations obey the haptics setting, read at each request; deaths are rate-limited.
#include "presentation/haptics_manager.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "feedback_fixture.h"

namespace tt {
namespace {

// Reads the haptics service's running totals, so a test either subtracts an earlier reading or
// counts up from zero.
class HapticsManagerTest : public test::FeedbackTest {
 protected:
  int Light() const { return services.haptics.lightImpactCount(); }
  int Success() const { return services.haptics.successCount(); }
};

TEST_F(HapticsManagerTest, EachRequestAsksForItsKindOfPulseOnlyWhileHapticsAreOn) {
  struct Case {
    std::string name;
    std::function<void(HapticsManager&)> request;
    int light;
    int success;
  };
  const std::vector<Case> cases{
      {"gui", [](HapticsManager& h) { h.PlayGuiHaptic(); }, 1, 0},
      {"impact", [](HapticsManager& h) { h.PlayImpactVibrations(7); }, 1, 0},
      {"merge", [](HapticsManager& h) { h.PlayMergeVibrations(2); }, 1, 0},
      {"win", [](HapticsManager& h) { h.PlayWinVibrations(); }, 0, 1},
      {"death", [](HapticsManager& h) { h.PlayUnitDieVibrations(); }, 1, 0},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    // The totals carry over from row to row, so each row measures its own rise.
    const int light = Light();
    const int success = Success();
    // The refused request comes first and no frame passes before the accepted one. For the death
    // row this also shows that a refusal does not use up the rate limit.
    game->Progress.hapticOn = false;
    each.request(*haptics);
    EXPECT_EQ(Light(), light);
    EXPECT_EQ(Success(), success);
    game->Progress.hapticOn = true;
    each.request(*haptics);
    EXPECT_EQ(Light() - light, each.light);
    EXPECT_EQ(Success() - success, each.success);
  }
}

TEST_F(HapticsManagerTest, DeathsVibrateAtMostOncePerTenthOfASecondCountedOnlyWhileHapticsAreOn) {
  Step();
  for (int i = 0; i < 10; ++i) haptics->PlayUnitDieVibrations();
  EXPECT_EQ(Light(), 1);
  // Five frames at 60 a second are about 0.083 s, inside the 0.1 s limit. The two stepped next
  // bring it to about 0.117 s, and the next death vibrates.
  Step(5);
  haptics->PlayUnitDieVibrations();
  EXPECT_EQ(Light(), 1) << "5 frames are less than 0.1 s";
  Step(2);
  haptics->PlayUnitDieVibrations();
  EXPECT_EQ(Light(), 2);

  // Seven frames clear the limit left by the last pulse, so only the setting can hold back the two
  // requests that follow in one frame.
  Step(7);
  game->Progress.hapticOn = false;
  haptics->PlayUnitDieVibrations();  // must not take the limiter's turn
  game->Progress.hapticOn = true;
  haptics->PlayUnitDieVibrations();
  EXPECT_EQ(Light(), 3);
}

}  // namespace
}  // namespace tt
