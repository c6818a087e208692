#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "flow/shop_item_data.h"
#include "flow/singleton_behaviour.h"
#include "foundation/shop_item_so.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_handlers.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "presentation/rate_limited_sound.h"
#include "ui/tier_button_group.h"

namespace tt {

// The shop's only tab: pages of skins by tier, turned by a swipe or the arrows. On the first page
// coins buy a random locked skin at a rising price and an ad gives coins; on later pages an ad
// unlocks a random locked skin of that page. Tapping an owned skin selects it. Put it on the
// element that takes the shop's drags; set the fields before its object first becomes active.
class ShopItemGroup : public SingletonBehaviour<ShopItemGroup>, public engine::DragHandler {
 public:
  ShopItemType ItemType = ShopItemType::Skin_01;
  engine::Ref<engine::Text> ProgressText;
  engine::Ref<engine::Image> Progressbar;
  engine::Ref<engine::RectTransform> CoinsHolderPanel;  // pivot in its middle
  engine::Ref<engine::Image> SelectedPreviewImage;
  std::vector<TierButtonGroup> AllButtons;  // one per tier
  engine::Ref<engine::RectTransform> GridsContainer;  // its width is the page width
  std::vector<engine::Ref<engine::RectTransform>> ItemGroups;  // the pages, one per tier
  std::vector<engine::Ref<engine::Toggle>> Toggles;  // page indicators, one per page
  engine::Ref<engine::Button> LeftButton;
  engine::Ref<engine::Button> RightButton;
  engine::Ref<engine::Button> UnlockRandomButton;
  std::vector<engine::Ref<engine::Graphic>> UnlockButtonVisuals;
  engine::Ref<engine::Text> UnlockButtonCostText;
  engine::Ref<engine::Button> RvButton;
  engine::Ref<engine::Text> RvButtonCurrencyText;
  engine::Ref<engine::Button> RandomRvButton;
  std::vector<engine::Ref<engine::Graphic>> RandomRvButtonVisuals;
  glm::vec4 InactiveColor{1, 1, 1, 0.5f};
  engine::Prefab CoinTemplate;  // the flying coin, which removes itself after its flight
  // Puts a skin's picture on an image; pictures are content, so the builder supplies it.
  std::function<void(engine::Image&, const ShopItemSO&)> ShowIcon = [](engine::Image&, const ShopItemSO&) {};

  void Awake() override;
  void OnDestroy() override;

  // Rebuilds the grid from the save data and shows the first page.
  void Show();
  // The coin price of the next random skin of the first page.
  int GetSkinCost() const;
  void OnItemButtonClick(ShopItemButton& cell, const ShopItemSO& item);
  // `uiPos` in the coin holder's canvas units from its middle.
  void AddCoinOnPosition(glm::vec2 uiPos);

  void OnEndDrag(const engine::PointerEventData& event) override;

  int VisibleGroup() const { return _visibleGroup; }

 private:
  void OnRemoteConfigsLoaded();
  void ShowProgress();
  void ShowPreview(int id);
  void RefreshButtons();
  // IDs of the visible page's skins that are still locked.
  std::vector<int> LockedOfVisiblePage() const;
  bool IsUnlocked(int id) const;
  void UnlockRandom(bool pay);
  void BuyRandom() { UnlockRandom(true); }
  void AddCoinsRV();
  void UnlockSkinRV();
  void OnCoinsRewarded();
  void MoveGridsLeft();
  void MoveGridsRight();
  void ShowPageIndicator();
  int PageCount() const { return static_cast<int>(ItemGroups.size()); }

  ShopItemData* _data = nullptr;  // in the player's progress
  std::vector<const ShopItemSO*> _myItems;  // ordered by ID
  engine::Ref<ShopItemButton> _currentSelectedButton;
  int _visibleGroup = 0;
  float _groupWidth = 0;
  int _skinCost = 200;
  int _skinPriceStep = 0;
  int _rvCoinsAdd = 0;
  RateLimitedSound _audioTimer{Sound::CoinsCollected, 1};
  RateLimitedSound _audio2Timer{Sound::CoinsFly, 1};
  bool _listening = false;
};

}  // namespace tt
