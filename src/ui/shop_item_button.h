#pragma once

#include "foundation/shop_item_so.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace tt {

class ShopItemGroup;

// One cell of a shop page. A locked cell shows its locked look and takes no taps, so only owned
// skins can be selected.
class ShopItemButton : public engine::Component {
 public:
  engine::Ref<engine::GameObject> UnlockedGO;
  engine::Ref<engine::GameObject> LockedGO;
  engine::Ref<engine::Image> Icon;
  engine::Ref<engine::Button> Button;
  engine::Ref<engine::GameObject> SelectedFeedback;

  void Awake() override;

  // `item` belongs to the assets tuning, which outlives every screen.
  void Setup(const ShopItemSO& item, ShopItemGroup& group, bool locked);
  void SetSelected(bool selected);
  void Unlock();

  // Null for a cell without a skin.
  const ShopItemSO* MyItem() const { return _myItem; }

 private:
  void OnButtonClick();
  void ShowLocked(bool locked);

  const ShopItemSO* _myItem = nullptr;
  engine::Ref<ShopItemGroup> _group;
};

}  // namespace tt
