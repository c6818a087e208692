#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Component;

// The components that receive one per-frame callback. Removal leaves a hole that is closed
// after the walk, and additions made during a walk wait for the next one, so the list never
// changes under the walk. Each component keeps its own slot, so both are O(1). An idle entry
// keeps its place but is passed by without touching its component, which stays out of the
// cache until it wakes; a flag changed during a walk counts from the next entry the walk reads.
class CallbackList {
 public:
  explicit CallbackList(int kind) : kind_(kind) {}

  void Add(Component& component, bool idle = false);
  void Remove(Component& component);
  // Of a component in the list; nothing for one that is not.
  void SetIdle(const Component& component, bool idle);
  int size() const { return static_cast<int>(items_.size()) - holes_; }

  template <class Call>
  void Walk(Call&& call) {
    const std::size_t count = items_.size();
    for (std::size_t i = 0; i < count; ++i) {
      // The components lie all over the heap: ask for one a few calls ahead so that its line
      // (and its vtable pointer) is in by the time the walk reaches it.
      if (i + kAhead < count) {
        const Entry& ahead = items_[i + kAhead];
        if (!ahead.idle) __builtin_prefetch(ahead.component);
      }
      const Entry& entry = items_[i];
      if (entry.component && !entry.idle) call(*entry.component);
    }
    if (holes_ > 0) Compact();
  }

 private:
  static constexpr std::size_t kAhead = 8;

  void Compact();

  struct Entry {
    Component* component;  // null for a hole
    bool idle;
  };

  int kind_;
  int holes_ = 0;
  std::vector<Entry> items_;
};

}  // namespace engine
