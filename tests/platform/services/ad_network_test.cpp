/*
 * Drives the AdNetwork test network frame by frame and compares the events it raises, written as
 * lines of text, with the expected sequence. Session ties a world, a network and listeners
 * together: tests load and show through the network, step the world so that events arrive, then
 * take the lines. Nobody is declared to be at the screen here, so in Fill mode a simulated player
 * closes the ad half a second after the countdown unless a test calls Close first.
 */
#include "platform/services/ad_network.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/log/format.h"
#include "platform/log/log_capture.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kFrame = 1.0f / 60;
constexpr double kAdSeconds = 3.0;
const std::string kUnit = "5f3a9c1e7b2d4086";

// A world with an initialized network whose every event is written down as a line.
struct Session {
  // Passing false for initialize leaves the network with a key but not started, which the refusal
  // test needs.
  explicit Session(AdFill fill, bool initialize = true) : network(world, fill, kAdSeconds) {
    network.OnInitialized().Add([this] { Note("initialized"); });
    network.OnRewardedLoaded().Add([this](const std::string& unit) { Note("loaded " + unit); });
    network.OnRewardedLoadFailed().Add([this](const std::string& unit, AdError error) {
      Note(Format("load_failed {0} {1}", unit, AdErrorName(error)));
    });
    network.OnRewardedDisplayed().Add([this](const std::string& unit) { Note("displayed " + unit); });
    network.OnRewardedDisplayFailed().Add([this](const std::string& unit, AdError error) {
      Note(Format("display_failed {0} {1}", unit, AdErrorName(error)));
    });
    network.OnRevenuePaid().Add([this](const std::string& unit, const AdInfo& info) {
      Note(Format("revenue {0} {1} {2} '{3}' {4}", unit, info.network, info.revenue, info.placement, info.format));
    });
    network.OnRewardReceived().Add([this](const std::string& unit) { Note("reward " + unit); });
    network.OnRewardedHidden().Add([this](const std::string& unit) { Note("hidden " + unit); });
    network.SetSdkKey("local-test-network");
    if (initialize) network.Initialize();
  }

  void StepFor(double seconds) {
    // Rounds instead of truncating, because kFrame as a float is slightly more than 1/60: 1 /
    // kFrame is about 59.999997, which truncation would turn into 59 frames instead of 60.
    for (int i = 0, frames = static_cast<int>(std::lround(seconds / kFrame)); i < frames; ++i) world.Step(kFrame);
  }
  // The events since the last call.
  std::vector<std::string> Take() { return std::exchange(events, {}); }
  void Note(std::string event) {
    events.push_back(event);
    // Indices of times match those of events only until the first Take, which empties events
    // alone.
    times.push_back(world.time().realtimeSinceStartup());
  }
  // Leaves the unit ready and the event list empty. The assertion returns from this helper only,
  // so after a failure the calling test still runs on.
  void LoadAndWait() {
    network.LoadRewarded(kUnit);
    StepFor(1);
    ASSERT_TRUE(network.IsRewardedReady(kUnit));
    Take();
  }

  // Must stay above network, which is constructed from it; members are destroyed in reverse, so
  // the network goes first.
  World world;
  AdNetwork network;
  std::vector<std::string> events;
  std::vector<double> times;
};

TEST(AdNetworkTest, EventsOfALoadAndAShowInEachMode) {
  const std::string revenue = "revenue " + kUnit + " TestNetwork 0.01 '' REWARDED";
  struct Case {
    AdFill fill;
    std::vector<std::string> events;
  };
  // NoFill has nothing to show, so the show fails as not_ready. Dismiss pays revenue but skips the
  // reward. Fail loads normally and fails only at the show.
  const Case cases[] = {
      {AdFill::Fill,
       {"initialized", "loaded " + kUnit, "displayed " + kUnit, revenue, "reward " + kUnit, "hidden " + kUnit}},
      {AdFill::NoFill, {"initialized", "load_failed " + kUnit + " no_fill", "display_failed " + kUnit + " not_ready"}},
      {AdFill::Dismiss, {"initialized", "loaded " + kUnit, "displayed " + kUnit, revenue, "hidden " + kUnit}},
      {AdFill::Fail, {"initialized", "loaded " + kUnit, "display_failed " + kUnit + " display_failed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(AdFillName(c.fill));
    Session session(c.fill);
    session.network.LoadRewarded(kUnit);
    session.StepFor(1);
    session.network.ShowRewarded(kUnit);
    // Five seconds cover the three-second countdown and the simulated player's close at 3.5 s.
    session.StepFor(kAdSeconds + 2);
    EXPECT_EQ(session.Take(), c.events);
    EXPECT_FALSE(session.network.IsShowing());
    EXPECT_FALSE(session.network.IsRewardedReady(kUnit)) << "a shown ad is used up";
  }
}

TEST(AdNetworkTest, RunsOnRealTimeWhileTheGameIsPaused) {
  Session session(AdFill::Fill);
  // Stops game time but not realtimeSinceStartup, which the time stamps in Note are taken from.
  session.world.time().SetTimeScale(0);
  session.network.LoadRewarded(kUnit);
  session.StepFor(1);
  session.network.ShowRewarded(kUnit);
  const double shownAt = session.world.time().realtimeSinceStartup();
  // 3.25 s falls between the end of the countdown at 3 s and the close at 3.5 s, so the ad still
  // shows with nothing remaining.
  session.StepFor(kAdSeconds + 0.25);
  EXPECT_TRUE(session.network.IsShowing()) << "the close button is active, the player has not pressed it yet";
  EXPECT_EQ(session.network.CountdownRemaining(), 0);
  session.StepFor(1);
  ASSERT_EQ(session.events.size(), 6u);
  EXPECT_EQ(session.world.time().time(), 0) << "game time stood still throughout";
  // Each event comes on the first frame at or after its time; the player presses close 0.5 s
  // after the countdown.
  const double closedAt = shownAt + kAdSeconds + 0.5;
  // In event order: initialized, loaded, displayed, revenue, reward, hidden. Shown at about 1 s,
  // the ad closes at about 1 + 3 + 0.5 = 4.5 s.
  const double due[] = {0.1, 0.5, shownAt, shownAt, closedAt, closedAt};
  for (std::size_t i = 0; i < 6; ++i) {
    // The small tolerance absorbs rounding in the summed frame times; the upper bound allows one
    // frame of delay.
    EXPECT_GE(session.times[i], due[i] - 1e-6) << session.events[i];
    EXPECT_LE(session.times[i], due[i] + kFrame + 1e-6) << session.events[i];
  }
}

TEST(AdNetworkTest, AConsumedAdShowsAgainOnlyAfterANewLoad) {
  Session session(AdFill::Fill);
  session.StepFor(0.2);
  session.LoadAndWait();
  session.network.ShowRewarded(kUnit);
  session.StepFor(kAdSeconds + 1);
  session.Take();

  session.network.ShowRewarded(kUnit);
  session.StepFor(0.1);
  EXPECT_THAT(session.Take(), ElementsAre("display_failed " + kUnit + " not_ready"));
  session.LoadAndWait();
  session.network.ShowRewarded(kUnit);
  session.StepFor(0.1);
  // Only the first line is checked, because the revenue line follows it within the same steps.
  EXPECT_EQ(session.Take().front(), "displayed " + kUnit);
}

TEST(AdNetworkTest, CloseEarnsTheRewardOnlyOnceTheCountdownIsOver) {
  struct Case {
    double closeAfter;
    double remaining;
    std::vector<std::string> events;
  };
  // Closing after 1 s leaves 3 - 1 = 2 s and earns nothing. After 3.25 s the remainder stops at
  // zero instead of going negative, and the reward comes before hidden.
  const Case cases[] = {
      {1.0, 2.0, {"hidden " + kUnit}},
      {kAdSeconds + 0.25, 0.0, {"reward " + kUnit, "hidden " + kUnit}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.closeAfter);
    Session session(AdFill::Fill);
    session.LoadAndWait();
    session.network.ShowRewarded(kUnit);
    session.StepFor(c.closeAfter);
    session.Take();
    EXPECT_TRUE(session.network.IsShowing());
    EXPECT_NEAR(session.network.CountdownRemaining(), c.remaining, 1e-4);
    EXPECT_TRUE(session.network.Close());
    EXPECT_FALSE(session.network.IsShowing());
    EXPECT_EQ(session.network.CountdownRemaining(), 0);
    EXPECT_FALSE(session.network.Close()) << "nothing left to close";
    // Steps beyond the moment the simulated player would have pressed close, so a second reward or
    // hidden event would show up in the list.
    session.StepFor(kAdSeconds + 1);
    EXPECT_EQ(session.Take(), c.events);
  }
}

TEST(AdNetworkTest, RefusalsArriveAsEventsOnTheNextFrame) {
  Session session(AdFill::Fill, false);
  session.network.LoadRewarded(kUnit);
  session.network.ShowRewarded(kUnit);
  EXPECT_THAT(session.events, IsEmpty()) << "no listener runs inside the call";
  session.StepFor(kFrame);
  // Both refusals come in the order of the calls. The show reports not_ready even though the
  // network is not initialized either.
  EXPECT_THAT(session.Take(), ElementsAre("load_failed " + kUnit + " not_initialized",
                                          "display_failed " + kUnit + " not_ready"));

  session.network.Initialize();
  session.LoadAndWait();
  session.network.LoadRewarded("second");
  session.StepFor(1);
  // The first show makes the network busy at once, so the second is refused although its ad is
  // loaded. The list below begins with "loaded second" because nothing was taken since that load.
  session.network.ShowRewarded(kUnit);
  session.network.ShowRewarded("second");
  session.StepFor(kFrame);
  EXPECT_THAT(session.Take(), ElementsAre("loaded second", "displayed " + kUnit,
                                          "revenue " + kUnit + " TestNetwork 0.01 '' REWARDED",
                                          "display_failed second already_showing"));
  EXPECT_TRUE(session.network.IsRewardedReady("second")) << "a refused show keeps its ad";
}

TEST(AdNetworkTest, WithoutAnSdkKeyItStaysUninitialized) {
  World world;
  // Built without Session, which would set a key.
  AdNetwork network(world, AdFill::Fill);
  int initialized = 0;
  network.OnInitialized().Add([&] { ++initialized; });
  LogCapture capture;
  network.Initialize();
  // One second of frames, well past the 0.1 s after which a network with a key reports that it is
  // initialized.
  for (int i = 0; i < 60; ++i) world.Step(kFrame);
  EXPECT_FALSE(network.isInitialized());
  EXPECT_EQ(initialized, 0);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "no SDK key"));
}

}  // namespace
}  // namespace engine
