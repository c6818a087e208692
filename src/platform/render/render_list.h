#pragma once

#include <vector>

namespace engine {

// The enabled components of one kind that the renderer walks each frame. Each member keeps its
// own index (`renderSlot_`), so leaving is constant time; the order is not kept.
template <class T>
class RenderList {
 public:
  void Add(T& item) {
    item.renderSlot_ = static_cast<int>(items_.size());
    items_.push_back(&item);
  }
  void Remove(T& item) {
    T* last = items_.back();
    items_[item.renderSlot_] = last;
    last->renderSlot_ = item.renderSlot_;
    items_.pop_back();
    item.renderSlot_ = -1;
  }

  const std::vector<T*>& items() const { return items_; }

 private:
  std::vector<T*> items_;
};

}  // namespace engine
