// The bot in the real game: it goes on only through what a player taps.
#include "app/autoplay/autoplay.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/autoplay/button_finder.h"
#include "content/main_scene_fixture.h"
#include "platform/core/transform.h"
#include "platform/ui/button.h"
#include "services/gdpr_controller.h"

namespace tt {
namespace {

class AutoplayTest : public test::MainSceneTest {
 protected:
  engine::Button& StartButton() {
    return *PanelNamed("Menu")->GetComponentInChildren<engine::Button>();
  }
  std::ostringstream lines;
};

TEST_F(AutoplayTest, TapsTheMenuToPlayOnce) {
  // The fading menu still sees the route's press and release; only taps in the menu count.
  int clicks = 0;
  StartButton().onClick().AddListener([&] { clicks += game->GameState() == GameState::Menu; });
  Autoplay bot(world, 1, lines, nullptr);
  ASSERT_TRUE(StepUntil([&] { return game->GameState() == GameState::Gameplay; }, 2));
  EXPECT_EQ(clicks, 1) << "the level started without the menu's button";
  Step(60);
  EXPECT_EQ(clicks, 1);
}

// The first start, with no answer kept: the bot answers the consent window with a tap on Agree.
class AutoplayFirstStartTest : public test::GameServicesTest {};

TEST_F(AutoplayFirstStartTest, TapsAgreeThenPlays) {
  std::ostringstream lines;
  Autoplay bot(world, 1, lines, nullptr);
  RegisterScenes(world);
  world.LoadSceneAsync(0);
  ASSERT_TRUE(StepUntilDone([&] {
    const GameManager* game = GameManager::instance();
    return game && game->GameState() == GameState::Gameplay;
  }));
  EXPECT_EQ(app.prefs().GetInt(std::string(GDPRController::kConsentKey), -1), 1);
}

}  // namespace
}  // namespace tt
