#include "platform/core/callback_list.h"

#include "platform/core/component.h"

namespace engine {

void CallbackList::Add(Component& component) {
  int& slot = component.listSlot_[kind_];
  if (slot >= 0) return;
  slot = static_cast<int>(items_.size());
  items_.push_back(&component);
}

void CallbackList::Remove(Component& component) {
  int& slot = component.listSlot_[kind_];
  if (slot < 0) return;
  items_[static_cast<size_t>(slot)] = nullptr;
  slot = -1;
  ++holes_;
}

void CallbackList::Compact() {
  size_t kept = 0;
  for (Component* component : items_) {
    if (!component) continue;
    component->listSlot_[kind_] = static_cast<int>(kept);
    items_[kept++] = component;
  }
  items_.resize(kept);
  holes_ = 0;
}

}  // namespace engine
