/*
 * Spawns the flying coin from its template and steps the world frame by frame to check its
 * lifetime. The coin has to last as long as the configured flight and be gone within half a second
 * after it.
 */
#include "content/ui_coin_template.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "foundation/configuration_fixture.h"
#include "foundation/gui_configuration.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/image.h"

namespace tt {
namespace {

class UICoinTemplateTest : public test::ConfigurationTest {
 protected:
  UICoinTemplateTest() : ConfigurationTest(std::filesystem::path(TT_SOURCE_DATA)) {}
};

TEST_F(UICoinTemplateTest, ACoinOutlivesTheLongestFlightAndThenRemovesItself) {
  const engine::Ref<engine::GameObject> coin(world.Instantiate(UICoinTemplate()));
  ASSERT_TRUE(coin);
  EXPECT_EQ(coin->name(), "UICoin");
  EXPECT_FALSE(coin->GetComponent<engine::Image>()->raycastTarget()) << "a flying coin never takes a tap";

  // The win screen's flight: 0.3 s up, then CoinAnimTime to the balance.
  const float flight = GUIConfiguration::instance().CoinAnimTime + 0.3f;
  // Rounded down and then one frame more, so the coin is checked just past the flight's end: a
  // CoinAnimTime of 0.5 gives 0.8 s, 48 frames and one more, 49.
  const int flightFrames = static_cast<int>(flight * 60) + 1;
  for (int frame = 0; frame < flightFrames; ++frame) world.Step(1.0f / 60);
  EXPECT_TRUE(coin);
  for (int frame = 0; frame < 30; ++frame) world.Step(1.0f / 60);
  EXPECT_FALSE(coin);
}

}  // namespace
}  // namespace tt
