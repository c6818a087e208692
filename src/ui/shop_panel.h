#pragma once

#include <vector>

#include "flow/singleton_behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "ui/shop_item_group.h"

namespace tt {

// Shows and hides the shop through its canvas group and hands over to its first tab. The shop
// is hidden from its creation; set the fields before its object first becomes active.
class ShopPanel : public SingletonBehaviour<ShopPanel> {
 public:
  engine::Ref<engine::CanvasGroup> CanvasGroup;
  std::vector<engine::Ref<ShopItemGroup>> Tabs;
  engine::Ref<engine::Button> CloseButton;

  void Awake() override;

  void OpenPanel();
  void ClosePanel();
  bool IsOpen() const { return CanvasGroup && CanvasGroup->interactable(); }
};

}  // namespace tt
