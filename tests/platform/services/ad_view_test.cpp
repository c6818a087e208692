/*
 * Checks what a player sees and can tap while AdView displays an ad of the test network. Session
 * puts a full-window game button under the ad and feeds scripted presses through the input system,
 * so a tap lands on the close button, on the ad or on the game, and the counters and event list
 * tell which. The view's root exists only while an ad plays; tests use it both to read labels and
 * to see whether the ad is up.
 */
#include "platform/services/ad_view.h"

#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/probe.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/render/screen.h"
#include "platform/services/ad_network.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::StepFrames;

constexpr float kFrame = 1.0f / 60;
constexpr double kAdSeconds = 3.0;
const std::string kUnit = "5f3a9c1e7b2d4086";
// Window pixels of a 1080 x 1920 window, where a canvas unit is a pixel.
constexpr glm::vec2 kClosePixel{1080 - 120, 120};
// The centre of the window, away from the close button but over the game button.
constexpr glm::vec2 kMiddlePixel{540, 960};

// A game screen with one full-window button under a loaded ad of the test network, with a
// person at the screen unless the mode's simulated player acts. Game time stands still.
struct Session {
  explicit Session(AdFill fill) : network(world, fill, kAdSeconds), view(world, network) {
    // Sized before the canvas is added, so that canvas units equal window pixels and the tap
    // positions hold.
    world.system<Screen>().SetSize({1080, 1920});
    world.time().SetTimeScale(0);
    GameObject& screen = world.CreateGameObject("game screen");
    screen.AddComponent<Canvas>();
    RectTransform& rect = world.CreateGameObject("game button", &screen.transform()).AddComponent<RectTransform>();
    // Anchors from corner to corner stretch the button over the window, so a tap that gets past
    // the ad anywhere counts as a game click.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.gameObject().AddComponent<Image>();
    rect.gameObject().AddComponent<Button>().onClick().AddListener([this] { ++gameClicks; });

    network.OnRewardedDisplayFailed().Add([this](const std::string&, AdError error) {
      events.push_back("display_failed " + std::string(AdErrorName(error)));
    });
    network.OnRewardReceived().Add([this](const std::string&) { events.push_back("reward"); });
    network.OnRewardedHidden().Add([this](const std::string&) { events.push_back("hidden"); });
    // Keeps the simulated player from pressing close in Fill mode; the ad then stays up until a
    // tap closes it. Dismiss mode still closes on its own.
    network.SetPersonAtScreen(true);
    network.SetSdkKey("local-test-network");
    network.Initialize();
    network.LoadRewarded(kUnit);
    // One second is enough for both the start of the network and the load, so tests can show the
    // ad straight away.
    StepFor(1);
  }

  void StepFor(double seconds) { StepFrames(world, static_cast<int>(std::lround(seconds / kFrame))); }
  // Pressed in one frame and released in the next.
  void Tap(glm::vec2 pixel) {
    // The count is that of the last finished frame, so the press belongs to the first of the two
    // steps below and the release to the second. Frame numbers are absolute, which lets a test tap
    // repeatedly at any time.
    const std::int64_t next = world.time().frameCount() + 1;
    script.Press(next, pixel).Release(next + 1);
    StepFrames(world, 2);
  }
  Text& Label(const char* name) const {
    // Call only while an ad is displayed: root() is null otherwise, and the result of Find is used
    // unchecked.
    Transform* found = view.root()->transform().Find(name);
    return *found->gameObject().GetComponent<Text>();
  }

  World world;
  // Initialized from world, so it must be declared after it.
  ScriptedInput& script = world.system<Input>().AddSource<ScriptedInput>();
  AdNetwork network;
  AdView view;
  std::vector<std::string> events;
  int gameClicks = 0;
};

TEST(AdViewTest, CountsDownOnRealTimeWhileTheGameIsFrozenAndWaitsForThePerson) {
  Session session(AdFill::Fill);
  EXPECT_EQ(session.view.root(), nullptr) << "nothing shows before an ad plays";
  session.network.ShowRewarded(kUnit);
  session.StepFor(kFrame);
  ASSERT_NE(session.view.root(), nullptr);
  // The highest possible order puts the ad above whatever canvas the game has.
  EXPECT_EQ(session.view.root()->GetComponent<Canvas>()->sortingOrder(), std::numeric_limits<int>::max());

  std::vector<std::string> counts;
  for (int second = 0; second < 5; ++second) {
    // Read one frame after the show and then at one-second intervals. The three-second countdown
    // gives 3, 2, 1, and the tick then stays, since nobody taps close.
    counts.push_back(session.Label("Count").text());
    session.StepFor(1);
  }
  EXPECT_THAT(counts, ElementsAre("3", "2", "1", "\u2713", "\u2713"));
  EXPECT_EQ(session.Label("Hint").text(), "Reward earned!\nClose the ad to collect it");
  EXPECT_THAT(session.events, IsEmpty()) << "the reward waits for the close button";
  EXPECT_TRUE(session.network.IsShowing());
  EXPECT_EQ(session.world.time().time(), 0);
}

TEST(AdViewTest, TheCloseButtonPaysOnlyOnceTheCountdownIsOver) {
  struct Case {
    double tapAfter;
    std::vector<std::string> events;
  };
  // A tap after 1 s closes the ad with about two seconds left and pays nothing; one after 3.5 s
  // finds the countdown over and pays before hiding.
  const Case cases[] = {
      {1.0, {"hidden"}},
      {kAdSeconds + 0.5, {"reward", "hidden"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tapAfter);
    Session session(AdFill::Fill);
    session.network.ShowRewarded(kUnit);
    session.StepFor(c.tapAfter);
    session.Tap(kMiddlePixel);
    EXPECT_TRUE(session.network.IsShowing()) << "a tap beside the close button does nothing";
    session.Tap(kClosePixel);
    // One frame beyond the release, so that what the click set off has time to arrive before the
    // checks.
    session.StepFor(kFrame);
    EXPECT_EQ(session.events, c.events);
    EXPECT_FALSE(session.network.IsShowing());
    EXPECT_EQ(session.view.root(), nullptr) << "the view goes with the ad";
    EXPECT_EQ(session.gameClicks, 0) << "the ad takes the taps meant for the game below";
    session.Tap(kMiddlePixel);
    EXPECT_EQ(session.gameClicks, 1) << "and gives them back once it is gone";
  }
}

TEST(AdViewTest, DismissClosesEarlyAndFailShowsNothing) {
  Session dismiss(AdFill::Dismiss);
  dismiss.network.ShowRewarded(kUnit);
  // Dismiss closes by itself about halfway through: the view is still there at 1.5 - 0.25 = 1.25 s
  // and gone at 1.75 s.
  dismiss.StepFor(kAdSeconds / 2 - 0.25);
  EXPECT_NE(dismiss.view.root(), nullptr);
  dismiss.StepFor(0.5);
  EXPECT_EQ(dismiss.view.root(), nullptr);
  EXPECT_THAT(dismiss.events, ElementsAre("hidden"));

  Session fail(AdFill::Fail);
  fail.network.ShowRewarded(kUnit);
  // Looks after each single frame, so a view that flashed up briefly and vanished would be caught
  // too.
  for (int frame = 0; frame < 30; ++frame) {
    fail.StepFor(kFrame);
    ASSERT_EQ(fail.view.root(), nullptr) << "frame " << frame;
  }
  EXPECT_THAT(fail.events, ElementsAre("display_failed display_failed"));
}

}  // namespace
}  // namespace engine
