#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/world.h"

namespace engine {

// The listeners of one interface event (a click, a changed value), called in the order they
// were added. A listener added while the event runs is first called the next time; one
// removed while it runs is not called again.
template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  std::uint64_t AddListener(Listener listener) {
    listeners_.push_back({nextId_, std::move(listener)});
    return nextId_++;
  }
  void RemoveListener(std::uint64_t id) {
    for (Entry& entry : listeners_) {
      if (entry.id == id) entry.id = 0;
    }
    Sweep();
  }
  void RemoveAllListeners() {
    for (Entry& entry : listeners_) entry.id = 0;
    Sweep();
  }

  // A listener that throws is logged as an error of `owner` and the others still run.
  void Invoke(Component& owner, const char* event, Args... args) {
    ++invoking_;
    const size_t count = listeners_.size();
    for (size_t i = 0; i < count; ++i) {
      if (listeners_[i].id == 0) continue;
      // A copy: the listener may remove itself, or add others and move the vector.
      Listener listener = listeners_[i].listener;
      owner.world().Guarded(owner, event, [&] { listener(args...); });
    }
    --invoking_;
    Sweep();
  }

 private:
  struct Entry {
    std::uint64_t id;  // 0 once removed
    Listener listener;
  };

  void Sweep() {
    if (invoking_ > 0) return;
    std::erase_if(listeners_, [](const Entry& entry) { return entry.id == 0; });
  }

  std::vector<Entry> listeners_;
  std::uint64_t nextId_ = 1;
  int invoking_ = 0;
};

}  // namespace engine
