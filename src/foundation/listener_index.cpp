#include "foundation/listener_index.h"

#include <algorithm>
#include <utility>

namespace tt {

std::size_t ListenerIndex::Home(const void* key) const {
  // Listeners' keys are object or function addresses: the low bits are alignment, so the
  // high bits of a Fibonacci product pick the slot.
  const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(key));
  return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15ull) >> 32) & Mask();
}

void ListenerIndex::Insert(const void* key, std::size_t place) {
  if ((held_ + erased_ + 1) * 2 > slots_.size()) {
    // Doubled when the held places fill it, else the same size without the erased ones.
    std::size_t capacity = slots_.empty() ? kSmallest : slots_.size();
    while ((held_ + 1) * 4 > capacity) capacity *= 2;
    Rebuild(capacity);
  }
  std::size_t at = Home(key);
  while (slots_[at].place != kEmpty && slots_[at].place != kErased) at = (at + 1) & Mask();
  if (slots_[at].place == kErased) --erased_;
  slots_[at] = {key, place};
  ++held_;
}

void ListenerIndex::Erase(const void* key, std::size_t place) {
  if (slots_.empty()) return;
  for (std::size_t at = Home(key);; at = (at + 1) & Mask()) {
    Slot& slot = slots_[at];
    if (slot.place == kEmpty) return;
    if (slot.key == key && slot.place == place) {
      slot.place = kErased;
      --held_;
      ++erased_;
      return;
    }
  }
}

void ListenerIndex::Clear() {
  std::fill(slots_.begin(), slots_.end(), Slot{});
  held_ = 0;
  erased_ = 0;
}

void ListenerIndex::Rebuild(std::size_t capacity) {
  std::vector<Slot> old = std::exchange(slots_, std::vector<Slot>(capacity));
  held_ = 0;
  erased_ = 0;
  for (const Slot& slot : old)
    if (slot.place != kEmpty && slot.place != kErased) Insert(slot.key, slot.place);
}

}  // namespace tt
