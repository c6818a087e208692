#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "content/main_scene_fixture.h"
#include "content/rate_us_window.h"
#include "platform/log/log_capture.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "services/ads_manager.h"
#include "services/game_services_fixture.h"
#include "services/stand_in_link_opener.h"
#include "ui/gui_helper.h"
#include "ui/json_helper.h"
#include "ui/rate_me.h"
#include "ui/rate_me_stars.h"
#include "ui/win_gui_panel.h"

namespace tt {
namespace {

using namespace std::chrono;

// 2026-12-21 is a Monday.
LocalDateTime At(int day, int hour, int minute = 0, int second = 0, int year = 2026, int month = 12) {
  // Built as local time with no zone conversion, so At(21, 10) is 2026-12-21 10:00:00 on any
  // machine.
  return LocalDateTime{local_days{std::chrono::year{year} / std::chrono::month(static_cast<unsigned>(month)) /
                                  std::chrono::day(static_cast<unsigned>(day))} +
                       hours{hour} + minutes{minute} + seconds{second}};
}

// The prompt on its own, on a clock the test sets.
class RateMeTest : public test::GameServicesTest {
 protected:
  RateMeTest() : prompt(BuildRateUsWindow(world, world.CreateGameObject("Screen").transform())) {
    // Reads the member at each call, so assigning `clock` moves the prompt's time without
    // rebuilding it.
    prompt.Now = [this] { return clock; };
  }
  // Asks by showing: the prompt activates itself only when it is due. It is switched off again so
  // that the next call starts from a hidden prompt and cannot read an old result.
  bool Offered() {
    prompt.Show();
    const bool shown = prompt.gameObject().activeSelf();
    prompt.gameObject().SetActive(false);
    return shown;
  }

  RateMe& prompt;
  LocalDateTime clock = At(21, 10);
};

struct OfferCase {
  const char* when;
  LocalDateTime now;
  bool offered;
};

class DismissedOnMonday : public RateMeTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(DismissedOnMonday, IsOfferedAgainFromWednesdayAtTheSameHour) {
  ASSERT_TRUE(Offered()) << "the first offer is due at once";
  prompt.ForceQuit();
  // The date is kept as a JSON string, quotes included: Monday 10:00 plus two days is Wednesday
  // 10:00.
  EXPECT_EQ(app.prefs().GetString("NextRateUs"), "\"2026-12-23T10:00:00\"");
  clock = GetParam().now;
  EXPECT_EQ(Offered(), GetParam().offered) << GetParam().when;
}

// The due moment itself counts, and one second before it does not. Friday 08:00 is an earlier hour
// than the dismissal's but a later date, so it shows that date and hour are compared together.
INSTANTIATE_TEST_SUITE_P(Times, DismissedOnMonday,
                         ::testing::Values(OfferCase{"Monday a minute later", At(21, 10, 1), false},
                                           OfferCase{"Tuesday 10:00", At(22, 10), false},
                                           OfferCase{"Wednesday 09:59:59", At(23, 9, 59, 59), false},
                                           OfferCase{"Wednesday 10:00", At(23, 10), true},
                                           OfferCase{"Friday", At(25, 8), true}));

// A dismissal under a clock that ran years ahead must not keep the prompt away for years once
// the clock is put right: two days from the corrected time at most.
TEST_F(RateMeTest, AClockSetBackSinceTheDismissalWaitsTwoDaysFromNow) {
  // Two days from this dismissal would end on 3 January 2030, yet the prompt must be back on 23
  // December 2026, two days after the corrected time.
  clock = At(1, 10, 0, 0, 2030, 1);
  prompt.ForceQuit();
  clock = At(21, 10);
  EXPECT_FALSE(Offered());
  clock = At(23, 10);
  EXPECT_TRUE(Offered());
}

TEST_F(RateMeTest, ADamagedDateOffersThePromptWithAWarning) {
  // Quoted like a stored date, so the text is a proper JSON string and fails only as a date.
  app.prefs().SetString("NextRateUs", "\"next week\"");
  engine::LogCapture log;
  EXPECT_TRUE(Offered());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "NextRateUs does not hold a date"));
}

TEST_F(RateMeTest, OnceRatedItIsNeverOfferedAgain) {
  app.prefs().SetInt("WasRated", 1);
  EXPECT_FALSE(Offered());
  // Years later, well past any two-day wait, the flag still decides.
  clock = At(1, 10, 0, 0, 2031, 1);
  EXPECT_FALSE(Offered());
}

TEST_F(RateMeTest, LaterAppearsASecondOfRealTimeAfterThePromptEvenWithTimeStopped) {
  // With the time scale at zero game time stands still, so only real time can bring the button. It
  // is checked on both sides of the second: still hidden after 58 frames, shown by the 61st.
  world.time().SetTimeScale(0);
  prompt.Show();
  engine::GameObject& later = GuiHelper::ButtonRoot(*prompt.later);
  Step(58);
  EXPECT_FALSE(later.activeSelf());
  Step(3);
  EXPECT_TRUE(later.activeSelf());
}

TEST(RateUsDates, ReadBackWhatIsWrittenAndRefuseWhatIsNotADate) {
  EXPECT_EQ(JsonHelper::DateFromJson(JsonHelper::DateToJson(At(23, 10, 5, 9))), At(23, 10, 5, 9));
  // A fraction of a second is accepted and dropped.
  EXPECT_EQ(JsonHelper::DateFromJson("\"2026-12-23T10:00:00.1234567\""), At(23, 10));
  // Refused in turn: an empty text, a date without its JSON quotes, 30 February, hour 25,
  // characters after the time, year 0000, which std::chrono would accept as a year, and a bare
  // number.
  for (const char* bad : {"", "2026-12-23T10:00:00", "\"2026-02-30T10:00:00\"", "\"2026-12-23T25:00:00\"",
                          "\"2026-12-23T10:00:00Z+\"", "\"0000-01-01T00:00:00\"", "42"})
    EXPECT_EQ(JsonHelper::DateFromJson(bad), std::nullopt) << bad;
}

// The prompt over the win screen of the third level, rated with the pointer; store links go
// to a stand-in opener.
class RateOnWinScreen : public test::MainSceneTest {
 protected:
  void SetUp() override {
    services.links = links.Opener();
    MainSceneTest::SetUp();
    ShowLevel(2);
    StartFromMenu();
    level->AddCoins(20);
    // The rewarded ad must have loaded before the win, because one test goes on to claim through
    // the win screen's RvButton.
    ASSERT_TRUE(StepUntil([] { return AdsManager::instance()->IsRewardedADReady(); }, 5));
    game->OnLevelWin();
    Step(30);
    prompt = world.FindObjectOfType<WinGuiPanel>()->RateBox.Get();
    ASSERT_TRUE(prompt && prompt->gameObject().activeSelf());
  }
  // Stars are numbered from 1 as a player counts them, but stored from 0: TapStar(4) taps index 3.
  void TapStar(int number) {
    TapOn(prompt->stars->stars[static_cast<std::size_t>(number - 1)].starButton->gameObject());
  }
  int LitStars() {
    int lit = 0;
    for (const ButtonClass& star : prompt->stars->stars) lit += star.activeStar->activeSelf() ? 1 : 0;
    return lit;
  }
  void TapRate() { TapOn(prompt->rateUs->gameObject()); }

  test::StandInLinkOpener links{folder.path()};
  RateMe* prompt = nullptr;
};

TEST_F(RateOnWinScreen, TheSecondStarAfterTheFourthLeavesTwoLit) {
  TapStar(4);
  EXPECT_EQ(LitStars(), 4);
  // Lowering the rating has to put out the third and fourth stars, not just light the first two.
  TapStar(2);
  EXPECT_EQ(LitStars(), 2);
}

TEST_F(RateOnWinScreen, ThreeStarsThankWithoutTheStore) {
  engine::LogCapture log;
  TapStar(3);
  TapRate();
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Analytics event Rated {\"rated_stars\":3}"));
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Analytics event Rated_1_3"));
  EXPECT_EQ(app.prefs().GetInt("WasRated"), 1);
  EXPECT_TRUE(prompt->congradulations->activeSelf());
  // At sixty frames a second this is just over two seconds.
  Step(125);
  EXPECT_FALSE(prompt->gameObject().activeSelf()) << "gone two seconds after the thanks";
  // Long enough for the opener to have run, had it been started.
  std::this_thread::sleep_for(milliseconds(200));
  EXPECT_EQ(links.AwaitOpened(0), "");
}

TEST_F(RateOnWinScreen, FiveStarsOpenTheStorePageOnce) {
  engine::LogCapture log;
  TapStar(5);
  TapRate();
  // Waits for the opener to record one link, then compares the whole record, so a second opening
  // in it would fail the test as well.
  EXPECT_EQ(links.AwaitOpened(1), services.settings.GetString("store_page_url") + "\n");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Analytics event Rate_Box_tap"));
  EXPECT_FALSE(log.Contains(engine::LogLevel::Info, "Rated_1_3"));
}

TEST_F(RateOnWinScreen, CloseKeepsItAwayAndTheWinScreenTakesTapsAgain) {
  engine::LogCapture log;
  TapOn(prompt->exit->gameObject());
  EXPECT_FALSE(prompt->gameObject().activeSelf());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Analytics event Rate_Box_close"));
  EXPECT_FALSE(app.prefs().GetString("NextRateUs").empty());
  const int before = game->Progress.coins;
  // This button lies under the prompt, so the tap counts only if the closed prompt no longer takes
  // the pointer.
  TapOn(world.FindObjectOfType<WinGuiPanel>()->RvButton->gameObject());
  ASSERT_TRUE(StepUntil([&] { return game->GameState() == GameState::Menu; }, 10));
  EXPECT_GT(game->Progress.coins, before) << "the claim under the closed prompt was taken";
}

}  // namespace
}  // namespace tt
