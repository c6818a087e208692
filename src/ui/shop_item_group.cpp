/*
 * Runs the shop for one item type: fills cells from the catalogue, turns tier pages, and unlocks
 * skins for coins or a rewarded ad. Awake wires the buttons and gathers the items; Show then binds
 * the saved data, without which selecting and unlocking do nothing. The visible page's index is
 * also its tier, and it selects the cells a random unlock draws from. Page turns, unlocks and coin
 * rewards end in RefreshButtons, which offers coin purchases on page 0 and ad unlocks on the
 * others.
 */
#include "ui/shop_item_group.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "flow/game_manager.h"
#include "flow/remote_config.h"
#include "foundation/assets_configuration.h"
#include "foundation/component_extensions.h"
#include "foundation/gui_configuration.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/math/random.h"
#include "platform/tween/tweens.h"
#include "platform/ui/format_thousands.h"
#include "platform/ui/ui_tweens.h"
#include "presentation/audio_manager.h"
#include "services/ads_manager.h"
#include "ui/flying_coin.h"
#include "ui/gui_helper.h"

namespace tt {
namespace {

// Window pixels: shorter swipes are taps that wandered.
constexpr float kMinSwipe = 30;
constexpr float kPageSeconds = 0.2f;

enum class Direction { Up = 0, Down = 1, Right = 2, Left = 3 };

// The longer axis wins: (50, -20) is Right. A tie goes to the vertical test, so (30, 30) is Up.
Direction SwipeDirection(glm::vec2 v) {
  if (std::abs(v.x) > std::abs(v.y)) return v.x > 0 ? Direction::Right : Direction::Left;
  return v.y > 0 ? Direction::Up : Direction::Down;
}

void PlayButtonSound() {
  if (AudioManager* audio = AudioManager::instance()) audio->PlayButtonSound();
}

void Tint(const std::vector<engine::Ref<engine::Graphic>>& visuals, glm::vec4 color) {
  for (const auto& graphic : visuals)
    if (graphic) graphic->SetColor(color);
}

// A page still sliding from an earlier turn (or an earlier opening) stops where it is first, so
// that only the latest placement moves it.
void SetPageX(engine::RectTransform& page, float x) {
  page.gameObject().world().system<engine::Tweens>().KillAll(page.Id());
  page.SetAnchoredPosition({x, page.anchoredPosition().y});
}

// Ends the earlier slide first, as two tweens would both write the page's position. Only x
// changes; y keeps its present value.
void SlidePage(engine::RectTransform& page, float x) {
  page.gameObject().world().system<engine::Tweens>().KillAll(page.Id());
  engine::AnchorMoveTo(page, {x, page.anchoredPosition().y}, kPageSeconds);
}

const ShopItemSO* FindShopItem(int id) {
  // Held by reference because the returned pointer refers into this list; a local copy would leave
  // it dangling.
  const auto& items = AssetsConfiguration::instance().AllShopItems;
  const auto found = std::find_if(items.begin(), items.end(), [id](const ShopItemSO& item) { return item.ID == id; });
  return found == items.end() ? nullptr : &*found;
}

}  // namespace

void ShopItemGroup::Awake() {
  if (UnlockRandomButton) {
    UnlockRandomButton->onClick().AddListener([this] { BuyRandom(); });
    UnlockRandomButton->onClick().AddListener([] { GuiHelper::OnButtonClick(ButtonType::UnlockSkin_VC); });
    UnlockRandomButton->onClick().AddListener(PlayButtonSound);
  }
  if (RvButton) {
    RvButton->onClick().AddListener([this] { AddCoinsRV(); });
    RvButton->onClick().AddListener([] { GuiHelper::OnButtonClick(ButtonType::AddCoins_RV); });
    RvButton->onClick().AddListener(PlayButtonSound);
  }
  if (RandomRvButton) {
    RandomRvButton->onClick().AddListener([this] { UnlockSkinRV(); });
    RandomRvButton->onClick().AddListener([] { GuiHelper::OnButtonClick(ButtonType::UnlockSkin_RV); });
    RandomRvButton->onClick().AddListener(PlayButtonSound);
  }
  if (LeftButton) {
    LeftButton->onClick().AddListener([this] { MoveGridsRight(); });
    LeftButton->onClick().AddListener(PlayButtonSound);
  }
  if (RightButton) {
    RightButton->onClick().AddListener([this] { MoveGridsLeft(); });
    RightButton->onClick().AddListener(PlayButtonSound);
  }

  // Stores pointers into the configuration's list, so that list must stay in place while this
  // group lives.
  for (const ShopItemSO& item : AssetsConfiguration::instance().AllShopItems)
    if (item.Type == ItemType) _myItems.push_back(&item);
  // ID order decides which cell an item gets, and ShowPreview relies on it to use an id as an
  // index.
  std::sort(_myItems.begin(), _myItems.end(), [](const ShopItemSO* a, const ShopItemSO* b) { return a->ID < b->ID; });

  // Show turns on just the cells that receive an item; surplus ones stay hidden and are skipped
  // when locked skins are collected.
  for (const TierButtonGroup& tier : AllButtons)
    for (const auto& cell : tier.Buttons)
      if (cell) cell->gameObject().SetActive(false);

  Messenger<>::AddListener(Message::RemoteConfigsLoaded, this, &ShopItemGroup::OnRemoteConfigsLoaded);
  _listening = true;
  // The configs may have arrived before this listener existed, and then their message is already
  // past, so the values are read directly.
  if (RemoteConfig::DataFetched) OnRemoteConfigsLoaded();
}

void ShopItemGroup::OnDestroy() {
  // Removes the listener only if Awake registered it.
  if (!_listening) return;
  Messenger<>::RemoveListener(Message::RemoteConfigsLoaded, this, &ShopItemGroup::OnRemoteConfigsLoaded);
  _listening = false;
}

// Only stores the numbers; the labels and the price take them up at the next RefreshButtons.
void ShopItemGroup::OnRemoteConfigsLoaded() {
  _skinCost = RemoteConfig::GetInt(RemoteConfig::ShopSkinUnlockStartPrice);
  _skinPriceStep = RemoteConfig::GetInt(RemoteConfig::ShopSkinUnlockPriceStep);
  _rvCoinsAdd = RemoteConfig::GetInt(RemoteConfig::ShopRvCoins);
}

void ShopItemGroup::Show() {
  GameManager* game = GameManager::instance();
  const auto type = static_cast<std::size_t>(ItemType);
  // Points into the game's progress rather than at a copy, so selections and unlocks change it
  // directly. An item type beyond the saved list gives null, and Show stops there.
  _data = game && type < game->Progress.itemsData.size() ? &game->Progress.itemsData[type] : nullptr;
  if (!_data) return;
  ShowProgress();
  ShowPreview(_data->SelectedItem);

  // Cleared first, because the loop below marks a cell only while none is selected.
  _currentSelectedButton = {};
  for (std::size_t tier = 0; tier < AllButtons.size(); ++tier) {
    std::size_t k = 0;
    for (const ShopItemSO* item : _myItems) {
      // The tier is the page number: items 0, 1 and 2 with tiers 0, 1 and 0 put items 0 and 2 in
      // the first two cells of page 0.
      if (item->Tier != static_cast<int>(tier)) continue;
      // Items beyond the page's cells are not shown.
      if (k >= AllButtons[tier].Buttons.size()) break;
      const auto& cell = AllButtons[tier].Buttons[k++];
      if (!cell) continue;
      cell->gameObject().SetActive(true);
      cell->Setup(*item, *this, !IsUnlocked(item->ID));
      const bool selected = !_currentSelectedButton && item->ID == _data->SelectedItem;
      if (selected) _currentSelectedButton = cell;
      cell->SetSelected(selected);
    }
  }

  _visibleGroup = 0;
  // Measured at each Show and reused by the page turns until the next one.
  _groupWidth = GridsContainer ? GridsContainer->rect().size.x : 0;
  // Page 0 fills the view; the others wait one width to the right, where MoveGridsLeft brings them
  // in from.
  for (std::size_t page = 0; page < ItemGroups.size(); ++page)
    if (ItemGroups[page]) SetPageX(*ItemGroups[page], page == 0 ? 0 : _groupWidth);
  ShowPageIndicator();
  RefreshButtons();
}

// The price grows with each unlocked tier 0 skin after the first: with a start price of 500 and a
// step of 100, three such skins give 500 + 100 * 2 = 700. Unlocks from other tiers do not raise
// it.
int ShopItemGroup::GetSkinCost() const {
  const GameManager* game = GameManager::instance();
  int count = 0;
  if (game && !game->Progress.itemsData.empty())
    for (int id : game->Progress.SkinsData().UnlockedItems) {
      const ShopItemSO* item = FindShopItem(id);
      if (item && item->Tier == 0) ++count;
    }
  // A save without its starting skin must not make the first price lower than the start price.
  return _skinCost + _skinPriceStep * std::max(count - 1, 0);
}

// Without bound data every item counts as locked.
bool ShopItemGroup::IsUnlocked(int id) const {
  return _data && std::find(_data->UnlockedItems.begin(), _data->UnlockedItems.end(), id) != _data->UnlockedItems.end();
}

void ShopItemGroup::ShowProgress() {
  if (!_data) return;
  const auto unlocked = static_cast<int>(_data->UnlockedItems.size());
  const auto total = static_cast<int>(_myItems.size());
  if (ProgressText) ProgressText->SetText("TOTAL " + std::to_string(unlocked) + "/" + std::to_string(total));
  // The cast comes before the division, so 3 of 12 gives 0.25 rather than integer zero. The cap
  // covers a save with more ids than the catalogue has items, and an empty catalogue shows an
  // empty bar.
  if (Progressbar) Progressbar->SetFillAmount(total > 0 ? std::min(1.0f, static_cast<float>(unlocked) / total) : 0);
}

void ShopItemGroup::ShowPreview(int id) {
  // Takes the id as a position in the sorted list, which finds the right item only while this
  // type's ids run 0, 1, 2 and so on without gaps. An id out of range leaves the preview
  // unchanged.
  if (!SelectedPreviewImage || id < 0 || id >= static_cast<int>(_myItems.size())) return;
  ShowIcon(*SelectedPreviewImage, *_myItems[static_cast<std::size_t>(id)]);
}

// Both RefreshButtons and UnlockRandom use this list, so the offer and the draw agree on what is
// left. Hidden cells are skipped, as they hold no item on show.
std::vector<int> ShopItemGroup::LockedOfVisiblePage() const {
  std::vector<int> locked;
  if (_visibleGroup < 0 || _visibleGroup >= static_cast<int>(AllButtons.size())) return locked;
  for (const auto& cell : AllButtons[static_cast<std::size_t>(_visibleGroup)].Buttons)
    if (cell && cell->gameObject().activeSelf() && cell->MyItem() && !IsUnlocked(cell->MyItem()->ID))
      locked.push_back(cell->MyItem()->ID);
  return locked;
}

void ShopItemGroup::RefreshButtons() {
  if (LeftButton) LeftButton->SetInteractable(_visibleGroup > 0);
  // With three pages the right arrow works on pages 0 and 1 and is off on page 2.
  if (RightButton) RightButton->SetInteractable(_visibleGroup < PageCount() - 1);
  const bool anyLocked = !LockedOfVisiblePage().empty();
  const auto show = [](const engine::Ref<engine::Button>& button, bool shown) {
    if (button) GuiHelper::ButtonRoot(*button).SetActive(shown);
  };
  if (_visibleGroup != 0) {
    const AdsManager* ads = AdsManager::instance();
    // A page with nothing left to unlock disables the ad button even when an ad is ready; the
    // button stays visible but greyed.
    const bool available = anyLocked && ads && ads->IsRewardedADReady();
    show(UnlockRandomButton, false);
    show(RvButton, false);
    show(RandomRvButton, true);
    if (RandomRvButton) RandomRvButton->SetInteractable(available);
    Tint(RandomRvButtonVisuals, available ? glm::vec4(1) : InactiveColor);
    return;
  }
  const GameManager* game = GameManager::instance();
  const int price = GetSkinCost();
  // Coins alone are not enough: a fully unlocked page must not offer a purchase.
  const bool affordable = anyLocked && game && game->Progress.coins >= price;
  show(UnlockRandomButton, true);
  show(RvButton, true);
  show(RandomRvButton, false);
  if (RvButtonCurrencyText) RvButtonCurrencyText->SetText("+ " + std::to_string(_rvCoinsAdd) + " <sprite name=\"Coin\">");
  if (UnlockRandomButton) UnlockRandomButton->SetInteractable(affordable);
  Tint(UnlockButtonVisuals, affordable ? glm::vec4(1) : InactiveColor);
  if (UnlockButtonCostText) UnlockButtonCostText->SetText("OPEN " + engine::FormatThousands(price) + " <sprite name=\"Coin\">");
}

void ShopItemGroup::UnlockRandom(bool pay) {
  const std::vector<int> locked = LockedOfVisiblePage();
  // Leaves before any payment when there is nothing to unlock.
  if (locked.empty() || !_data) return;
  // The payment must precede the push_back below: a new tier 0 skin raises GetSkinCost, and the
  // player would be charged the next price instead of the one displayed.
  if (pay)
    if (GameManager* game = GameManager::instance()) game->SpendCoins(GetSkinCost());
  // Relies on Range leaving out its upper bound, since an index equal to the size would be past
  // the end.
  const int id = locked[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(locked.size())))];
  _data->UnlockedItems.push_back(id);
  for (const auto& cell : AllButtons[static_cast<std::size_t>(_visibleGroup)].Buttons)
    if (cell && cell->MyItem() && cell->MyItem()->ID == id) cell->Unlock();
  // The bar, the offers and the message all follow the push_back, so they see the new skin
  // counted.
  ShowProgress();
  RefreshButtons();
  Messenger<int>::Broadcast(Message::SkinUnlocked, static_cast<int>(_data->UnlockedItems.size()));
}

void ShopItemGroup::OnItemButtonClick(ShopItemButton& cell, const ShopItemSO& item) {
  // A second tap on the selected cell changes nothing.
  if (_currentSelectedButton.Get() == &cell || !_data) return;
  if (_currentSelectedButton) _currentSelectedButton->SetSelected(false);
  _currentSelectedButton = cell;
  cell.SetSelected(true);
  _data->SelectedItem = item.ID;
  ShowPreview(item.ID);
}

void ShopItemGroup::AddCoinsRV() {
  AdsManager* ads = AdsManager::instance();
  if (!ads) return;
  // The ad can outlast this screen, so the callback holds a Ref and checks it instead of using a
  // bare this.
  engine::Ref<ShopItemGroup> self(*this);
  ads->OpenRewardedAD([](bool opened) { engine::log::Info("RewardedAdOpened: " + std::string(opened ? "True" : "False")); },
                      [self](int /*amount*/) {
                        if (self) self->OnCoinsRewarded();
                      },
                      [] { engine::log::Info("RewardedAdClose"); });
}

void ShopItemGroup::OnCoinsRewarded() {
  Messenger<>::Broadcast(Message::RvAdWatched);
  // Copied now, so a config arriving during the coins' flight cannot change the amount credited.
  const int coins = _rvCoinsAdd;
  const engine::RectTransform* button = RvButton ? RvButton->GetComponent<engine::RectTransform>() : nullptr;
  const glm::vec2 from = button && CoinsHolderPanel ? PositionInHolder(*button, *CoinsHolderPanel) : glm::vec2(0);
  // The number of flying coins is only for show: at least one, at most kMostFlyingCoins, while the
  // full amount is credited below.
  for (int i = 0; i < std::clamp(coins / kCoinsPerFlyingCoin, 1, kMostFlyingCoins); ++i)
    AddCoinOnPosition(from + glm::vec2(engine::Random::InsideUnitSphere() * kFlyingCoinSpread));
  engine::Ref<ShopItemGroup> self(*this);
  // The credit waits for the flight to end, so the balance rises after the coins land. AddCoins
  // comes before RefreshButtons, which compares the balance with the price.
  ComponentExtensions::Invoke(
      *this,
      [self, coins] {
        if (GameManager* game = GameManager::instance()) game->AddCoins(coins);
        // Only the refresh needs this group; the credit above does not depend on it.
        if (self) self->RefreshButtons();
        engine::log::Info("CoinsRewarderdAdWatched");
      },
      GUIConfiguration::instance().CoinAnimTime + kCreditAfterFlight);
}

void ShopItemGroup::UnlockSkinRV() {
  AdsManager* ads = AdsManager::instance();
  if (!ads) return;
  engine::Ref<ShopItemGroup> self(*this);
  ads->OpenRewardedAD([](bool opened) { engine::log::Info("RewardedAdOpened: " + std::string(opened ? "True" : "False")); },
                      [self](int /*amount*/) {
                        // Unlocks without payment, drawing from the page visible when the reward
                        // arrives rather than when the button was tapped.
                        if (self) self->UnlockRandom(false);
                        Messenger<>::Broadcast(Message::RvAdWatched);
                      },
                      [] { engine::log::Info("RewardedAdClose"); });
}

void ShopItemGroup::AddCoinOnPosition(glm::vec2 uiPos) {
  if (CoinsHolderPanel) FlyCoin(CoinTemplate, *CoinsHolderPanel, uiPos, _audioTimer, _audio2Timer);
}

// The content follows the finger: a drag of (-80, 10) counts as Left and brings in the next page.
// Vertical swipes are ignored.
void ShopItemGroup::OnEndDrag(const engine::PointerEventData& event) {
  const glm::vec2 v = event.position - event.pressPosition;
  if (glm::length(v) < kMinSwipe) return;
  const Direction direction = SwipeDirection(v);
  if (direction == Direction::Right && _visibleGroup > 0) MoveGridsRight();
  else if (direction == Direction::Left && _visibleGroup < PageCount() - 1) MoveGridsLeft();
}

// Named for the way the pages travel, so the right arrow calls it. With a width of 600, the
// current page slides to -600 while the next starts at 600 and slides to 0.
void ShopItemGroup::MoveGridsLeft() {
  if (_visibleGroup + 1 >= PageCount()) return;
  if (auto& page = ItemGroups[static_cast<std::size_t>(_visibleGroup)]) SlidePage(*page, -_groupWidth);
  if (auto& next = ItemGroups[static_cast<std::size_t>(_visibleGroup + 1)]) {
    SetPageX(*next, _groupWidth);
    SlidePage(*next, 0);
  }
  // Changed only after both slides are set up from the old index; the indicators and offers below
  // need the new one.
  ++_visibleGroup;
  ShowPageIndicator();
  RefreshButtons();
}

// The mirror of MoveGridsLeft: the current page leaves to the right.
void ShopItemGroup::MoveGridsRight() {
  if (_visibleGroup <= 0 || _visibleGroup >= PageCount()) return;
  if (auto& page = ItemGroups[static_cast<std::size_t>(_visibleGroup)]) SlidePage(*page, _groupWidth);
  if (auto& previous = ItemGroups[static_cast<std::size_t>(_visibleGroup - 1)]) {
    // The previous page may still be elsewhere from an unfinished slide, so it is placed just
    // outside the left edge before it enters.
    SetPageX(*previous, -_groupWidth);
    SlidePage(*previous, 0);
  }
  --_visibleGroup;
  ShowPageIndicator();
  RefreshButtons();
}

// The indicators act as one group: only the visible page's is on.
void ShopItemGroup::ShowPageIndicator() {
  // Set without notifying, so that showing the page does not set off the toggles' own change
  // listeners.
  for (std::size_t page = 0; page < Toggles.size(); ++page)
    if (Toggles[page]) Toggles[page]->SetIsOnWithoutNotify(static_cast<int>(page) == _visibleGroup);
}

}  // namespace tt
