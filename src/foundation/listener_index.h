#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace tt {

// The places of one event's listeners in its list, by key, in one flat open-addressed table:
// adding or finding a listener probes a slot or two of one array, where a node-based map walks
// linked nodes scattered over the heap, a cache miss each, thousands of times as an army wakes.
// A key may hold several places. Growing is the only allocation.
class ListenerIndex {
 public:
  void Insert(const void* key, std::size_t place);
  // Every place held under `key`, in no particular order.
  template <class Visit>
  void ForEach(const void* key, Visit&& visit) const {
    if (slots_.empty()) return;
    for (std::size_t at = Home(key);; at = (at + 1) & Mask()) {
      const Slot& slot = slots_[at];
      if (slot.place == kEmpty) return;
      if (slot.place != kErased && slot.key == key) visit(slot.place);
    }
  }
  // Forgets one place held under `key`; nothing when it is not there.
  void Erase(const void* key, std::size_t place);
  // Forgets every place and keeps the room.
  void Clear();

 private:
  static constexpr std::size_t kEmpty = SIZE_MAX;       // ends a probe
  static constexpr std::size_t kErased = SIZE_MAX - 1;  // a probe passes on
  static constexpr std::size_t kSmallest = 16;

  struct Slot {
    const void* key = nullptr;
    std::size_t place = kEmpty;
  };

  std::size_t Mask() const { return slots_.size() - 1; }
  std::size_t Home(const void* key) const;
  void Rebuild(std::size_t capacity);

  std::vector<Slot> slots_;  // a power of two long, at most half full counting erased ones
  std::size_t held_ = 0;
  std::size_t erased_ = 0;
};

}  // namespace tt
