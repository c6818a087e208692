/*
 * Checks that each haptic pulse is counted and then either played by a motor or written to the
 * log. The motor's return value decides which, so the fake motor below can stand for attached and
 * detached hardware.
 */
#include "platform/services/haptics.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/log.h"
#include "platform/log/log_capture.h"

namespace engine {
namespace {

// Pulses are logged at debug level, below the default threshold.
class HapticsTest : public ::testing::Test {
 protected:
  void SetUp() override { log::SetLevel(LogLevel::Debug); }
  // The level is shared by the whole process, so it is put back for the tests that run after this
  // one.
  void TearDown() override { log::SetLevel(LogLevel::Info); }
};

TEST_F(HapticsTest, EachPulseIsLoggedAndCountedByKind) {
  Haptics haptics;
  LogCapture capture;
  haptics.LightImpact();
  haptics.Success();
  haptics.LightImpact();
  EXPECT_EQ(haptics.lightImpactCount(), 2);
  EXPECT_EQ(haptics.successCount(), 1);
  EXPECT_EQ(capture.Lines(), (std::vector<LogLine>{{LogLevel::Debug, "Haptic light impact"},
                                                   {LogLevel::Debug, "Haptic success"},
                                                   {LogLevel::Debug, "Haptic light impact"}}));
}

class FakeMotor final : public HapticsMotor {
 public:
  FakeMotor(bool attached, std::vector<float>& pulses) : attached_(attached), pulses_(pulses) {}
  bool Pulse(float strength, int) override {
    // A detached motor records nothing and returns false, which is what sends the pulse to the
    // log.
    if (attached_) pulses_.push_back(strength);
    return attached_;
  }

 private:
  bool attached_;
  // Refers to the test's vector, because Haptics takes ownership of the motor. The vector must
  // outlive it, so tests declare it first.
  std::vector<float>& pulses_;
};

TEST_F(HapticsTest, AnAttachedMotorPlaysThePulsesInsteadOfTheLogAndADetachedOneLeavesThemLogged) {
  for (const bool attached : {true, false}) {
    SCOPED_TRACE(attached ? "attached" : "detached");
    std::vector<float> pulses;
    Haptics haptics;
    haptics.SetMotor(std::make_unique<FakeMotor>(attached, pulses));
    LogCapture capture;
    haptics.LightImpact();
    haptics.Success();
    EXPECT_EQ(haptics.lightImpactCount(), 1);
    EXPECT_EQ(haptics.successCount(), 1);
    EXPECT_EQ(capture.Lines().size(), attached ? 0u : 2u);
    // Ends the test on a wrong count, since the comparison below indexes two entries.
    ASSERT_EQ(pulses.size(), attached ? 2u : 0u);
    if (attached) {
      EXPECT_LT(pulses[0], pulses[1]) << "success is the stronger pulse";
    }
  }
}

}  // namespace
}  // namespace engine
