/*
 * Checks how the gameplay configuration spreads out soldiers leaving a point. The number waiting
 * selects a batch, and a running slot selects a delay and an offset within it. GetUnitDelay only
 * reads the slot, while GetUnitOffset reads it and then moves on, so a caller must ask for the
 * delay first and the offset second, once per soldier. The slot belongs to the configuration
 * object, so batches and sending points share it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "foundation/gameplay_configuration.h"
#include "platform/core/world.h"
#include "platform/math/random.h"

namespace tt {
namespace {

// A batch whose slot k leaves Delays[k] = delays[k] late and walks at x = k, so every answer
// tells which slot gave it.
UnitsBatch Batch(std::vector<float> delays) {
  UnitsBatch batch;
  batch.Delays = std::move(delays);
  // Adds one offset per delay, so a slot is a valid index into both lists.
  for (std::size_t k = 0; k < batch.Delays.size(); ++k) batch.Offsets.push_back({static_cast<float>(k), 0, 0});
  return batch;
}

class DepartureTest : public testing::Test {
 protected:
  DepartureTest() {
    config.SendUnitDelay = 0;
    // Two thresholds divide three batches: 0 to 4 waiting use the first, 5 to 19 the second, and
    // 20 or more the third.
    config.BatchesCount = {5, 20};
    config.Batches = {Batch({0.1f}), Batch({0.1f, 0.2f, 0.3f}), Batch({0.5f, 0.6f, 0.7f, 0.8f, 0.9f})};
  }
  // Clears the shared instance that a test may have installed, so it does not carry over into the
  // next test.
  ~DepartureTest() override { GameplayConfiguration::SetInstance(std::nullopt); }

  // The slot a delay/offset pair of one soldier used; both must agree.
  int SendOne(GameplayConfiguration& from, int unitsInside, const void* unit = nullptr) {
    const UnitsBatch& batch = from.GetBatchByIndex(unitsInside);
    // Must come before the offset call, which moves the slot on. With the clock at 0 and no base
    // delay, the result is the slot's own delay.
    const float delay = from.GetUnitDelay(unit, unitsInside, world.time());
    const int slot = static_cast<int>(from.GetUnitOffset(unit, unitsInside).x);
    EXPECT_FLOAT_EQ(delay, batch.Delays[static_cast<std::size_t>(slot)]) << "delay and offset from different slots";
    return slot;
  }

  engine::World world;
  GameplayConfiguration config;
};

TEST_F(DepartureTest, WaitingCountPicksTheFirstThresholdAboveItOrTheLastBatch) {
  struct Case {
    int unitsInside;
    std::size_t batch;
  };
  for (const Case c : {Case{0, 0}, {4, 0}, {5, 1}, {19, 1}, {20, 2}, {1000, 2}}) {
    // Compares addresses, so the result has to be the batch held in the configuration and not an
    // equal copy.
    EXPECT_EQ(&config.GetBatchByIndex(c.unitsInside), &config.Batches[c.batch]) << c.unitsInside << " waiting";
  }
}

TEST_F(DepartureTest, SlotsCycleThroughTheBatchAndOnlyTheOffsetMovesOn) {
  std::vector<int> slots;
  for (int i = 0; i < 5; ++i) {
    const float first = config.GetUnitDelay(nullptr, 10, world.time());
    EXPECT_FLOAT_EQ(config.GetUnitDelay(nullptr, 10, world.time()), first) << "asking the delay again moved on";
    slots.push_back(static_cast<int>(config.GetUnitOffset(nullptr, 10).x));
    EXPECT_FLOAT_EQ(first, config.Batches[1].Delays[static_cast<std::size_t>(slots.back())]);
  }
  EXPECT_EQ(slots, (std::vector<int>{0, 1, 2, 0, 1}));
}

TEST_F(DepartureTest, MovingToASmallerBatchPastItsEndRestartsAtSlotZero) {
  // Uses slots 0 to 3 of the batch of five and leaves the counter at 4.
  for (int i = 0; i < 4; ++i) SendOne(config, 30);
  EXPECT_EQ(SendOne(config, 10), 0) << "slot 4 does not exist in a batch of 3";
  EXPECT_EQ(SendOne(config, 10), 1);
  EXPECT_EQ(SendOne(config, 30), 2) << "a bigger batch goes on from where the counter stands";
}

TEST_F(DepartureTest, PointsSendingTogetherInterleaveOnOneSharedFormation) {
  GameplayConfiguration::SetInstance(config);
  // Two separate variables with equal values, so the points differ by address alone.
  const int pointA = 0;
  const int pointB = 0;
  std::vector<int> slotsA;
  std::vector<int> slotsB;
  for (int i = 0; i < 3; ++i) {
    slotsA.push_back(SendOne(GameplayConfiguration::instance(), 10, &pointA));
    slotsB.push_back(SendOne(GameplayConfiguration::instance(), 10, &pointB));
  }
  // The calls alternate A, B, A, B and take slots 0, 1, 2, 0, 1, 2 in turn, so neither point sees
  // the formation in order.
  EXPECT_EQ(slotsA, (std::vector<int>{0, 2, 1}));
  EXPECT_EQ(slotsB, (std::vector<int>{1, 0, 2}));
}

TEST_F(DepartureTest, DelayIsTheGameTimeNowPlusTheBaseDelayPlusTheSlotsDelay) {
  config.SendUnitDelay = 0.5f;
  world.time().SetMaximumDeltaTime(1000);
  world.time().SetTimeScale(0.5f);
  world.Step(3);  // game time 1.5, real and unscaled time 3
  EXPECT_FLOAT_EQ(config.GetUnitDelay(nullptr, 10, world.time()), 1.5f + 0.5f + 0.1f);
  // Called only to move on to slot 1, whose delay is 0.2. The next step of 1 adds 0.5 of game
  // time, which makes 2.0.
  config.GetUnitOffset(nullptr, 10);
  world.Step(1);
  EXPECT_FLOAT_EQ(config.GetUnitDelay(nullptr, 10, world.time()), 2.0f + 0.5f + 0.2f);
}

// A float holds an hour of game time only to a quarter of a millisecond: the release frame would
// then hang on how long the game had run rather than on the delay.
TEST_F(DepartureTest, DelayKeepsTheClocksPrecisionLateInTheGame) {
  world.time().SetMaximumDeltaTime(10000);
  world.Step(3600.0f + 1.0f / 60);
  // The slot's delay is stored as a float, and 0.1f lies about 1.5e-9 from 0.1, more than the
  // tolerance, so the expected value is widened from the float.
  EXPECT_NEAR(config.GetUnitDelay(nullptr, 10, world.time()) - world.time().time(), double{0.1f}, 1e-9);
}

TEST_F(DepartureTest, JitterDrawsXThenZWithinRandomOffsetAndLeavesYAlone) {
  UnitsBatch& batch = config.Batches[0];
  batch.Offsets = {{1, 2, 3}};
  // The y range is large on purpose: any jitter applied to y would show at once.
  batch.RandomOffset = {0.2f, 5, 0.05f};

  // Draws the expected values, then seeds again so the configuration replays the same sequence.
  // Swapping x and z, or drawing for y in between, would change the results.
  engine::Random::InitState(42);
  const float rx = engine::Random::Range(-0.2f, 0.2f);
  const float rz = engine::Random::Range(-0.05f, 0.05f);
  engine::Random::InitState(42);
  const glm::vec3 first = config.GetUnitOffset(nullptr, 0);
  EXPECT_FLOAT_EQ(first.x, 1 + rx);
  EXPECT_FLOAT_EQ(first.y, 2);
  EXPECT_FLOAT_EQ(first.z, 3 + rz);

  bool left = false;
  bool right = false;
  // The batch has one slot, so each call is centred on the same offset and only the jitter varies.
  for (int i = 0; i < 200; ++i) {
    const glm::vec3 offset = config.GetUnitOffset(nullptr, 0);
    ASSERT_LE(std::abs(offset.x - 1), 0.2f + 1e-6f);
    ASSERT_EQ(offset.y, 2);
    ASSERT_LE(std::abs(offset.z - 3), 0.05f + 1e-6f);
    left |= offset.x < 1;
    right |= offset.x > 1;
  }
  EXPECT_TRUE(left && right) << "the jitter should spread to both sides";
}

}  // namespace
}  // namespace tt
