/*
 * Plays through the shop in the real scene: a test sets coins and owned skins in the saved
 * progress, opens the shop from the menu, taps or swipes, and checks the labels, pages and
 * progress that result. Remote values are fixed for each fixture class, because their document is
 * written before the scene fixture is constructed with its path. Tests that tap an ad button first
 * wait until an ad is ready, and then step the game until the reward shows, as it does not come
 * with the tap.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/main_scene_fixture.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "platform/core/transform.h"
#include "platform/core/world.h"
#include "platform/storage/temp_folder_fixture.h"
#include "platform/ui/canvas_group.h"
#include "services/ads_manager.h"
#include "ui/gui_helper.h"
#include "ui/gui_menu_panel.h"
#include "ui/shop_item_group.h"
#include "ui/shop_panel.h"

namespace tt {
namespace {

// The remote document lives in a folder of its own, made before the game's.
struct RemoteDocument {
  // Members are initialised in declaration order, so folder must stay above path, which is built
  // from it. The temporary stream closes at the end of the statement, so the text is written out
  // before the next base is constructed.
  explicit RemoteDocument(std::string_view text) { std::ofstream(path) << text; }
  engine::TempFolder folder;
  std::filesystem::path path = folder.path() / "remote.json";
};

// The real main scene at the menu of the second level (ads are offered from there on), driven
// with the pointer through the menu's shop button.
class ShopTest : private RemoteDocument, public test::MainSceneTest {
 protected:
  // Bases are constructed in the order the class lists them, so RemoteDocument has to stay first
  // for its path to exist here. They are destroyed in reverse, so the folder object outlives the
  // scene. The default document sets no remote value.
  explicit ShopTest(std::string_view remote = "{}")
      : RemoteDocument(remote), MainSceneTest({.remoteConfigSource = RemoteDocument::path.string()}) {}

  void SetUp() override {
    MainSceneTest::SetUp();
    ShowLevel(1);
  }

  ShopItemGroup& Shop() { return *ShopItemGroup::instance(); }
  GuiMenuPanel& Menu() { return *GuiMenuPanel::instance(); }
  ShopItemData& Skins() { return game->Progress.SkinsData(); }
  void Tap(const engine::Ref<engine::Button>& button) { TapOn(button->gameObject()); }
  void OpenShop() {
    Tap(Menu().ShopButton);
    ASSERT_TRUE(ShopPanel::instance()->IsOpen());
  }
  void WaitForAd() { ASSERT_TRUE(StepUntil([] { return AdsManager::instance()->IsRewardedADReady(); }, 5)); }
  // A swipe on the shop's backdrop, in window pixels.
  void Swipe(glm::vec2 by) {
    const glm::vec2 from{60, 300};
    // The events are booked for the four frames after the current one, and the remaining steps let
    // the shop react. A swipe by (-30, 0) presses at (60, 300), moves to (45, 300) and (30, 300),
    // then releases.
    const std::int64_t frame = world.time().frameCount();
    pointer.Press(frame + 1, from).MoveTo(frame + 2, from + by * 0.5f).MoveTo(frame + 3, from + by).Release(frame + 4);
    Step(20);
  }
  std::string PriceLabel() { return Shop().UnlockButtonCostText->text(); }
  bool Unlocked(int id) {
    const auto& ids = Skins().UnlockedItems;
    return std::find(ids.begin(), ids.end(), id) != ids.end();
  }
  int FlyingCoins() { return Shop().CoinsHolderPanel->transform().childCount(); }
};

TEST_F(ShopTest, ANewSaveBuysItsFirstSkinFor200AndTheNextCosts600) {
  // 700 pays the first price of 200 and leaves 500, which is short of the next price of 600, so
  // the button has to go dead.
  game->Progress.coins = 700;
  OpenShop();
  EXPECT_EQ(PriceLabel(), "OPEN 200 <sprite name=\"Coin\">");
  EXPECT_EQ(Shop().ProgressText->text(), "TOTAL 1/27");

  Tap(Shop().UnlockRandomButton);
  EXPECT_EQ(game->Progress.coins, 500);
  EXPECT_EQ(Shop().GetSkinCost(), 600);
  EXPECT_EQ(PriceLabel(), "OPEN 600 <sprite name=\"Coin\">");
  EXPECT_EQ(Shop().ProgressText->text(), "TOTAL 2/27");
  ASSERT_EQ(Skins().UnlockedItems.size(), 2u);
  EXPECT_LT(Skins().UnlockedItems[1], 9) << "a skin of the first page";
  EXPECT_EQ(Skins().SelectedItem, 0) << "a new skin is not worn until chosen";
  EXPECT_FALSE(Shop().UnlockRandomButton->interactable()) << "500 coins do not reach 600";
}

TEST_F(ShopTest, TheLastLockedSkinOfThePageIsTheOneBoughtAndThenNothingIsLeftToBuy) {
  // Skin 6 is the only one of the first page, ids 0 to 8, left out, so the random pick has a
  // single possible result.
  Skins().UnlockedItems = {0, 1, 2, 3, 4, 5, 7, 8};
  // Far more than any price here, so a dead button afterwards cannot be due to missing coins.
  game->Progress.coins = 100000;
  OpenShop();
  Tap(Shop().UnlockRandomButton);
  EXPECT_TRUE(Unlocked(6));
  EXPECT_FALSE(Shop().UnlockRandomButton->interactable());
  const int coins = game->Progress.coins;
  Tap(Shop().UnlockRandomButton);
  EXPECT_EQ(game->Progress.coins, coins);
  EXPECT_EQ(Skins().UnlockedItems.size(), 9u);
}

TEST_F(ShopTest, ASkinForAnAdOnTheSecondPageLeavesTheCoinPriceAsItWas) {
  WaitForAd();
  OpenShop();
  Tap(Shop().RightButton);
  ASSERT_EQ(Shop().VisibleGroup(), 1);
  ASSERT_TRUE(Shop().RandomRvButton->interactable());
  std::vector<int> heard;
  struct Ear {
    std::vector<int>* heard;
    void On(const int& count) { heard->push_back(count); }
  } ear{&heard};
  Messenger<int>::AddListener(Message::SkinUnlocked, &ear, &Ear::On);
  Tap(Shop().RandomRvButton);
  ASSERT_TRUE(StepUntil([&] { return Skins().UnlockedItems.size() == 2; }, 10));
  Messenger<int>::RemoveListener(Message::SkinUnlocked, &ear, &Ear::On);
  // The message carries the number of skins now owned, not the id of the new one, which is at
  // least 9.
  EXPECT_EQ(heard, std::vector<int>{2});
  const int id = Skins().UnlockedItems[1];
  EXPECT_GE(id, 9);
  EXPECT_LT(id, 18);
  // Two skins are owned, as after the coin purchase that raised the price to 600, yet it stays at
  // 200: the total owned does not set it.
  EXPECT_EQ(Shop().GetSkinCost(), 200);
}

struct SwipeCase {
  glm::vec2 by;  // window pixels
  int page;      // shown afterwards, from the first
};

class ShopSwipe : public ShopTest, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(ShopSwipe, OnlyALongEnoughSideways) {
  OpenShop();
  Swipe(GetParam().by);
  EXPECT_EQ(Shop().VisibleGroup(), GetParam().page);
  EXPECT_TRUE(Shop().Toggles[static_cast<std::size_t>(GetParam().page)]->isOn());
}

// The limit is met at 30 pixels, and 29 fall short. A swipe of 200 still turns only one page, a
// swipe to the right has no page before the first to go to, and the last two are more vertical
// than sideways.
INSTANTIATE_TEST_SUITE_P(Swipes, ShopSwipe,
                         ::testing::Values(SwipeCase{{-29, 0}, 0}, SwipeCase{{-30, 0}, 1}, SwipeCase{{-200, 0}, 1},
                                           SwipeCase{{200, 0}, 0}, SwipeCase{{-100, -400}, 0}, SwipeCase{{-100, 400}, 0}));

TEST_F(ShopTest, ReopeningAfterTheLastPageShowsTheFirst) {
  OpenShop();
  Tap(Shop().RightButton);
  Tap(Shop().RightButton);
  ASSERT_EQ(Shop().VisibleGroup(), 2);
  EXPECT_FALSE(Shop().RightButton->interactable());
  Tap(ShopPanel::instance()->CloseButton);
  EXPECT_FALSE(ShopPanel::instance()->IsOpen());
  OpenShop();
  EXPECT_EQ(Shop().VisibleGroup(), 0);
  EXPECT_TRUE(Shop().Toggles[0]->isOn());
  EXPECT_FALSE(Shop().Toggles[2]->isOn());
  EXPECT_FALSE(Shop().LeftButton->interactable());
  // Gives the pages time to settle before the position is compared.
  Step(30);
  EXPECT_FLOAT_EQ(Shop().ItemGroups[0]->anchoredPosition().x, 0);
}

TEST_F(ShopTest, ATapSelectsAnOwnedSkinForTheNextLevelAndALockedOneStaysUnchosen) {
  Skins().UnlockedItems = {0, 4};
  OpenShop();
  // On the first page a cell's index is also its skin id, so cells[5] is a locked skin and
  // cells[4] an owned one.
  const auto& cells = Shop().AllButtons[0].Buttons;
  TapOn(cells[5]->Button->gameObject());
  EXPECT_EQ(Skins().SelectedItem, 0);
  TapOn(cells[4]->Button->gameObject());
  EXPECT_EQ(Skins().SelectedItem, 4);
  EXPECT_TRUE(cells[4]->SelectedFeedback->activeSelf());
  EXPECT_FALSE(cells[0]->SelectedFeedback->activeSelf());
  EXPECT_EQ(cells[4]->gameObject().name(), "ShopItem4");
  ShowLevel(2);
  StartFromMenu();
  ASSERT_NE(level->SelectedSkin, nullptr);
  EXPECT_EQ(level->SelectedSkin->ID, 4) << "the next level's soldiers wear it";
}

TEST_F(ShopTest, CoinsForAnAdFlyAsOnePer20AndAreCreditedAfterTheirFlight) {
  WaitForAd();
  // 100 coins do not reach the first price of 200, so the unlock button can only come alive
  // through the credit.
  game->Progress.coins = 100;
  OpenShop();
  EXPECT_EQ(Shop().RvButtonCurrencyText->text(), "+ 500 <sprite name=\"Coin\">");
  Tap(Shop().RvButton);
  ASSERT_TRUE(StepUntil([&] { return FlyingCoins() > 0; }, 10));
  // 500 coins at 20 for each flying one make 25.
  EXPECT_EQ(FlyingCoins(), 25);
  EXPECT_EQ(game->Progress.coins, 100);
  ASSERT_TRUE(StepUntil([&] { return game->Progress.coins == 600; }, 5));
  EXPECT_TRUE(Shop().UnlockRandomButton->interactable()) << "the new coins buy a skin";
}

class TinyShopAd : public ShopTest {
 protected:
  TinyShopAd() : ShopTest(R"({"add_coins_shop": 10})") {}
};

TEST_F(TinyShopAd, TenCoinsFlyAsOne) {
  WaitForAd();
  OpenShop();
  Tap(Shop().RvButton);
  ASSERT_TRUE(StepUntil([&] { return FlyingCoins() > 0; }, 10));
  // 10 is less than the 20 that one flying coin stands for, and whole division would give 0, but
  // at least one has to fly.
  EXPECT_EQ(FlyingCoins(), 1);
}

struct MarkCase {
  int coins;
  bool shown;
};

class ShopMark : public ShopTest, public ::testing::WithParamInterface<MarkCase> {};

TEST_P(ShopMark, ShowsWhenTheCoinsReachThePriceAndHidesOnAPressUntilTheNextMenu) {
  Skins().UnlockedItems = {0, 1};  // the price is 600
  game->Progress.coins = GetParam().coins;
  // SetUp showed the menu before the coins and skins were changed, so it is shown again for the
  // mark to be decided from the new values.
  ShowLevel(1);
  EXPECT_EQ(Menu().ShopNotification->activeSelf(), GetParam().shown);
  OpenShop();
  EXPECT_FALSE(Menu().ShopNotification->activeSelf());
  Tap(ShopPanel::instance()->CloseButton);
  // The coins still reach the price in the 600 case, so closing the shop alone must not bring the
  // mark back.
  EXPECT_FALSE(Menu().ShopNotification->activeSelf());
  ShowLevel(1);
  EXPECT_EQ(Menu().ShopNotification->activeSelf(), GetParam().shown);
}

// One coin below the price and exactly the price, so reaching it is enough.
INSTANTIATE_TEST_SUITE_P(Coins, ShopMark, ::testing::Values(MarkCase{599, false}, MarkCase{600, true}));

}  // namespace
}  // namespace tt
