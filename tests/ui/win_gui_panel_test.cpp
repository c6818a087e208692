#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "content/main_scene_fixture.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/math/scalar.h"
#include "platform/render/screen.h"
#include "services/ads_manager.h"
#include "ui/gui_helper.h"
#include "ui/rate_me.h"
#include "ui/win_gui_panel.h"

namespace tt {
namespace {

// The real main scene brought to a won level with a set number of coins, on a test ad network
// answering as `fill` says.
class WinScreenTest : public test::MainSceneTest {
 protected:
  explicit WinScreenTest(engine::AdFill fill = engine::AdFill::Fill) : MainSceneTest({.remoteConfigSource = "", .adFill = fill}) {}

  WinGuiPanel& Panel() { return *world.FindObjectOfType<WinGuiPanel>(); }
  // Wins the level of this index with `coins` collected, an ad ready or not (ads come from the
  // second level on), and waits until the screen takes taps.
  void Win(int levelIndex, int coins) {
    ShowLevel(levelIndex);
    StartFromMenu();
    level->AddCoins(coins);
    if (levelIndex >= 1) {
      ASSERT_TRUE(StepUntil([] { return AdsManager::instance()->IsRewardedADReady(); }, 5));
    }
    balance = game->Progress.coins;
    game->OnLevelWin();
    Step(30);
  }
  // Holds the arrow still over a sector, as a player taps when it passes there.
  void HoldArrowAt(float degrees) {
    Panel().ArrowSpeed = 0;
    Panel().Arrow->transform().SetLocalEulerAngles({0, 0, degrees});
    Step();
  }
  engine::GameObject& Button(const engine::Ref<engine::Button>& button) { return GuiHelper::ButtonRoot(*button); }
  void TapRv() { TapOn(Panel().RvButton->gameObject()); }
  void TapNoThanks() {
    ASSERT_TRUE(StepUntil([&] { return Button(Panel().NoThanksButton).activeSelf(); }, 5));
    TapOn(Panel().NoThanksButton->gameObject());
  }
  int FlyingCoins() { return Panel().CoinsHolderPanel->transform().childCount(); }
  // Waits for the first flying coins (or the menu), then for the menu; gives the coins that flew.
  int AwaitMenu() {
    EXPECT_TRUE(StepUntil([&] { return FlyingCoins() > 0 || game->GameState() == GameState::Menu; }, 10));
    const int flying = FlyingCoins();
    EXPECT_TRUE(StepUntil([&] { return game->GameState() == GameState::Menu; }, 5));
    Step(120);  // nothing more is credited after the return
    return flying;
  }
  int Credited() const { return game->Progress.coins - balance; }

  int balance = 0;
};

struct SwingCase {
  float speed;  // degrees per second
  float lowest;
  float highest;
};

class RouletteSwing : public WinScreenTest, public ::testing::WithParamInterface<SwingCase> {};

// With MaxAngle 60 the arrow turns back within a degree of each limit: a step that ends at -59
// or below turns it, so the extremes depend on where the steps land.
TEST_P(RouletteSwing, TurnsBackWithinADegreeOfEachLimit) {
  const SwingCase& swing = GetParam();
  Win(1, 10);
  Panel().MaxAngle = 60;
  Panel().ArrowSpeed = swing.speed;
  Panel().Arrow->transform().SetLocalEulerAngles({0, 0, 0});
  std::vector<float> angles;
  for (int i = 0; i < 600; ++i) {
    Step();
    angles.push_back(engine::DeltaAngle(0, Panel().Arrow->transform().localEulerAngles().z));
  }
  // The turning points, after the first swing from wherever the arrow stood.
  std::vector<float> lows, highs;
  for (std::size_t i = 1; i + 1 < angles.size(); ++i) {
    if (angles[i] < angles[i - 1] && angles[i] < angles[i + 1]) lows.push_back(angles[i]);
    if (angles[i] > angles[i - 1] && angles[i] > angles[i + 1]) highs.push_back(angles[i]);
  }
  ASSERT_GE(lows.size(), 2u);
  ASSERT_GE(highs.size(), 2u);
  for (float low : lows) EXPECT_NEAR(low, swing.lowest, 0.01f);
  for (float high : highs) EXPECT_NEAR(high, swing.highest, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Steps, RouletteSwing,
                         ::testing::Values(SwingCase{42, -59.5f, 59.5f},  // 0.7 degrees a frame
                                           SwingCase{54, -59.4f, 59.4f},  // 0.9
                                           SwingCase{120, -60, 60},       // 2: -58 is short of -59
                                           SwingCase{300, -60, 60}));     // 5: lands on the limit

struct SectorCase {
  float angle;
  int multiplier;  // 0: no sector, the selection stays
};

class RouletteSectors : public ::testing::TestWithParam<SectorCase> {};

// The scene's sectors: an angle on a boundary belongs to the sector starting there.
TEST_P(RouletteSectors, AnAngleOnABoundaryBelongsToTheSectorStartingThere) {
  const std::vector<RouletteMultiplier> sectors{{2, {-90, -50}, {}}, {3, {-50, -30}, {}}, {5, {-10, 10}, {}},
                                                {3, {10, 50}, {}}};
  const RouletteMultiplier* sector = SectorAt(sectors, GetParam().angle);
  EXPECT_EQ(sector ? sector->Multiplier : 0, GetParam().multiplier);
}

INSTANTIATE_TEST_SUITE_P(Angles, RouletteSectors,
                         ::testing::Values(SectorCase{-90, 2}, SectorCase{-50.001f, 2}, SectorCase{-50, 3},
                                           SectorCase{-30, 0}, SectorCase{-10, 5}, SectorCase{10, 3},
                                           SectorCase{49.999f, 3}, SectorCase{50, 0}));

TEST_F(WinScreenTest, TheSelectedSectorIsTintedAndNamesTheClaim) {
  Win(1, 50);
  HoldArrowAt(40);
  const WinGuiPanel& panel = Panel();
  EXPECT_EQ(panel.MultiplierText->text(), "CLAIM 3X");
  EXPECT_EQ(panel.MultipliedCoinsText->text(), "150 <sprite name=\"Coin\">");
  for (const RouletteMultiplier& sector : panel.Multipliers) {
    const bool selected = sector.Multiplier == 3 && sector.AngleRange.x <= 40 && 40 < sector.AngleRange.y;
    EXPECT_EQ(sector.Text->color(), selected ? panel.MultiplierActiveColor : panel.MultiplierInactiveColor)
        << "sector from " << sector.AngleRange.x;
  }
  EXPECT_FALSE(Button(panel.NoThanksButton).activeSelf()) << "offered only after the delay";
}

// The last win ended with the far-left x2 lit; the next one starts from the first sector, the
// far-right x2, which counts as the same selection until the arrow reaches x3.
TEST_F(WinScreenTest, ANewWinLeavesOneLabelLit) {
  Win(1, 10);
  HoldArrowAt(40);
  HoldArrowAt(70);
  TapNoThanks();
  AwaitMenu();
  Win(1, 10);
  HoldArrowAt(70);
  HoldArrowAt(40);
  int lit = 0;
  for (const RouletteMultiplier& sector : Panel().Multipliers)
    lit += sector.Text->color() == Panel().MultiplierActiveColor ? 1 : 0;
  EXPECT_EQ(lit, 1);
}

struct PathCase {
  const char* name;
  int coins;
  bool ad;
  int flying;
  int credited;
};

class WinPaths : public WinScreenTest, public ::testing::WithParamInterface<PathCase> {};

// The arrow stands on x3 when the player taps.
TEST_P(WinPaths, CreditFlightAndReturn) {
  const PathCase& path = GetParam();
  Win(1, path.coins);
  HoldArrowAt(40);
  if (path.ad) {
    TapRv();
  } else {
    TapNoThanks();
    EXPECT_EQ(Panel().NoThanksCoinsText->text(), "No, thanks\n" + std::to_string(path.coins) + " <sprite name=\"Coin\">");
  }
  EXPECT_EQ(AwaitMenu(), path.flying);
  EXPECT_EQ(Credited(), path.credited);
}

INSTANTIATE_TEST_SUITE_P(Paths, WinPaths,
                         ::testing::Values(PathCase{"NothingWonNoThanks", 0, false, 1, 0},
                                           PathCase{"NothingWonAd", 0, true, 0, 0},
                                           PathCase{"FiftyAd", 50, true, 7, 150},
                                           PathCase{"FiftyNoThanks", 50, false, 2, 50}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(WinScreenTest, WithoutAnAdThePlainAmountIsOfferedAtOnce) {
  Win(0, 30);
  EXPECT_TRUE(Button(Panel().NoThanksButton).activeSelf());
  EXPECT_FALSE(Panel().RvButton->interactable());
  TapOn(Panel().NoThanksButton->gameObject());
  EXPECT_EQ(AwaitMenu(), 1);
  EXPECT_EQ(Credited(), 30);
}

class DismissedAdWin : public WinScreenTest {
 protected:
  DismissedAdWin() : WinScreenTest(engine::AdFill::Dismiss) {}
};

TEST_F(DismissedAdWin, AnAdClosedBeforeItsRewardCreditsThePlainAmount) {
  Win(1, 50);
  HoldArrowAt(40);
  TapRv();
  EXPECT_EQ(AwaitMenu(), 2);
  EXPECT_EQ(Credited(), 50);
}

class FailingAdWin : public WinScreenTest {
 protected:
  FailingAdWin() : WinScreenTest(engine::AdFill::Fail) {}
};

// The ad fails to show, so no ad covers the screen and the second tap lands on no-thanks.
TEST_F(FailingAdWin, OnlyTheFirstOfTwoQuickChoicesCounts) {
  Win(1, 50);
  ASSERT_TRUE(StepUntil([&] { return Button(Panel().NoThanksButton).activeSelf(); }, 5));
  HoldArrowAt(40);
  TapRv();
  TapOn(Panel().NoThanksButton->gameObject());
  EXPECT_EQ(AwaitMenu(), 2);
  EXPECT_EQ(Credited(), 50) << "the failed ad pays the plain amount once";
}

class WinScreenSizes : public WinScreenTest, public ::testing::WithParamInterface<glm::ivec2> {};

// Laid out for a tall phone, the screen shrinks into a short landscape window.
TEST_P(WinScreenSizes, EveryPartStaysInsideTheWindow) {
  world.system<engine::Screen>().SetSize(GetParam());
  Win(1, 10);
  ASSERT_TRUE(StepUntil([&] { return Button(Panel().NoThanksButton).activeSelf(); }, 5));
  const engine::Transform& view = *Panel().transform().Find("View");
  for (const char* part : {"Content/Title", "Content/Roulette/Sector", "Content/Coins", "Content/RvButton/Face",
                           "Content/NoThanksButton/Lip", "CurrencyPanel"}) {
    const engine::Transform* found = view.Find(part);
    ASSERT_NE(found, nullptr) << part;
    const auto corners = found->gameObject().GetComponent<engine::RectTransform>()->PixelCorners();
    ASSERT_TRUE(corners) << part;
    for (const glm::vec2 corner : *corners) {
      EXPECT_GE(corner.x, -0.5f) << part;
      EXPECT_GE(corner.y, -0.5f) << part;
      EXPECT_LE(corner.x, static_cast<float>(GetParam().x) + 0.5f) << part;
      EXPECT_LE(corner.y, static_cast<float>(GetParam().y) + 0.5f) << part;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Windows, WinScreenSizes,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 1920), glm::ivec2(800, 600)));

struct RateCase {
  int levelIndex;
  bool offered;
};

class RateOnWin : public WinScreenTest, public ::testing::WithParamInterface<RateCase> {};

// "rate_us_first_shown" is 3 by default: the shown number of the level just won decides.
TEST_P(RateOnWin, TheRemoteLevelNumberGatesThePrompt) {
  Win(GetParam().levelIndex, 10);
  ASSERT_TRUE(Panel().RateBox);
  EXPECT_EQ(Panel().RateBox->gameObject().activeSelf(), GetParam().offered);
}

INSTANTIATE_TEST_SUITE_P(Levels, RateOnWin, ::testing::Values(RateCase{1, false}, RateCase{2, true}, RateCase{5, true}));

}  // namespace
}  // namespace tt
