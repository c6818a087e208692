/*
 * Maintains a list whose entries and components point at each other: an entry holds the component,
 * which holds its index, or -1 when absent.
 */
#include "platform/core/callback_list.h"

#include "platform/core/component.h"

namespace engine {

void CallbackList::Add(Component& component, bool idle) {
  int& slot = component.listSlot_[kind_];
  // Already listed, so adding twice is harmless.
  if (slot >= 0) return;
  slot = static_cast<int>(items_.size());
  items_.push_back({&component, idle});
}

void CallbackList::SetIdle(const Component& component, bool idle) {
  const int slot = component.listSlot_[kind_];
  if (slot >= 0) items_[static_cast<size_t>(slot)].idle = idle;
}

void CallbackList::Remove(Component& component) {
  int& slot = component.listSlot_[kind_];
  if (slot < 0) return;
  // Blanked, not erased, so other components' slots stay valid.
  items_[static_cast<size_t>(slot)].component = nullptr;
  slot = -1;
  ++holes_;
}

void CallbackList::Compact() {
  size_t kept = 0;
  // Survivors move down in order, and each gets its new slot.
  for (const Entry& entry : items_) {
    if (!entry.component) continue;
    entry.component->listSlot_[kind_] = static_cast<int>(kept);
    items_[kept++] = entry;
  }
  items_.resize(kept);
  holes_ = 0;
}

}  // namespace engine
