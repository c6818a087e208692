#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Component;

// The components that receive one per-frame callback. Removal leaves a hole that is closed
// after the walk, and additions made during a walk wait for the next one, so the list never
// changes under the walk. Each component keeps its own slot, so both are O(1).
class CallbackList {
 public:
  explicit CallbackList(int kind) : kind_(kind) {}

  void Add(Component& component);
  void Remove(Component& component);
  int size() const { return static_cast<int>(items_.size()) - holes_; }

  template <class Call>
  void Walk(Call&& call) {
    const std::size_t count = items_.size();
    for (std::size_t i = 0; i < count; ++i) {
      if (Component* component = items_[i]) call(*component);
    }
    if (holes_ > 0) Compact();
  }

 private:
  void Compact();

  int kind_;
  int holes_ = 0;
  std::vector<Component*> items_;
};

}  // namespace engine
