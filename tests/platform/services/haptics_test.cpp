#include "platform/services/haptics.h"

#include <vector>

#include <gtest/gtest.h>

#include "platform/log/log_capture.h"

namespace engine {
namespace {

TEST(HapticsTest, EachPulseIsLoggedAndCountedByKind) {
  Haptics haptics;
  LogCapture capture;
  haptics.LightImpact();
  haptics.Success();
  haptics.LightImpact();
  EXPECT_EQ(haptics.lightImpactCount(), 2);
  EXPECT_EQ(haptics.successCount(), 1);
  EXPECT_EQ(capture.Lines(), (std::vector<LogLine>{{LogLevel::Info, "Haptic light impact"},
                                                   {LogLevel::Info, "Haptic success"},
                                                   {LogLevel::Info, "Haptic light impact"}}));
}

}  // namespace
}  // namespace engine
