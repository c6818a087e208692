/*
 * Registers both push callbacks on a desktop and checks that neither runs while a world is
 * stepped.
 */
#include "platform/services/push_messaging.h"

#include <gtest/gtest.h>

#include "platform/core/world.h"

namespace engine {
namespace {

TEST(PushMessagingTest, ADesktopDeliversNeitherATokenNorAMessage) {
  World world;
  PushMessaging push;
  int calls = 0;
  push.OnTokenReceived([&](const std::string&) { ++calls; });
  push.OnMessageReceived([&](const PushMessage&) { ++calls; });
  // 120 steps of 1/60 s make two seconds of world time.
  for (int i = 0; i < 120; ++i) world.Step(1.0f / 60);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace engine
