/*
 * Shows one shop item as locked or unlocked and passes its taps to the owning group. Setup must
 * bind the item and group first; the group then decides the selection and calls back to mark it.
 */
#include "ui/shop_item_button.h"

#include "presentation/audio_manager.h"
#include "ui/shop_item_group.h"

namespace tt {

void ShopItemButton::Awake() {
  if (!Button) return;
  Button->onClick().AddListener([this] { OnButtonClick(); });
  Button->onClick().AddListener([] {
    if (AudioManager* audio = AudioManager::instance()) audio->PlayButtonSound();
  });
}

void ShopItemButton::Setup(const ShopItemSO& item, ShopItemGroup& group, bool locked) {
  _myItem = &item;
  _group = group;
  ShowLocked(locked);
  if (Icon) group.ShowIcon(*Icon, item);
}

void ShopItemButton::SetSelected(bool selected) {
  if (SelectedFeedback) SelectedFeedback->SetActive(selected);
}

void ShopItemButton::Unlock() { ShowLocked(false); }

// The two looks and the button's interactivity change together, so they cannot disagree.
void ShopItemButton::ShowLocked(bool locked) {
  if (UnlockedGO) UnlockedGO->SetActive(!locked);
  if (LockedGO) LockedGO->SetActive(locked);
  if (Button) Button->SetInteractable(!locked);
}

// A tap before Setup, or after the group is gone, does nothing.
void ShopItemButton::OnButtonClick() {
  if (_group && _myItem) _group->OnItemButtonClick(*this, *_myItem);
}

}  // namespace tt
