#pragma once

#include <cstddef>
#include <iterator>
#include <vector>

#include "platform/core/ref.h"
#include "platform/core/transform.h"

namespace tt {

class PlayerUnit;

// The soldiers of the army in the order they joined it; the camera follows the first one during
// the run into the yardstick. A soldier that leaves leaves a hole, closed up once the holes
// outnumber the soldiers, so joining and leaving cost O(1) amortised and the order stays. Every
// soldier remembers its entry (PlayerUnit::ArmySlot), so leaving needs no search.
class ArmyList {
 public:
  // Walks the soldiers, over the holes.
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = engine::Ref<PlayerUnit>;
    using difference_type = std::ptrdiff_t;
    using pointer = const engine::Ref<PlayerUnit>*;
    using reference = const engine::Ref<PlayerUnit>&;

    iterator() = default;
    reference operator*() const { return *_at; }
    pointer operator->() const { return _at; }
    iterator& operator++();
    iterator operator++(int) {
      iterator before = *this;
      ++*this;
      return before;
    }
    friend bool operator==(const iterator& a, const iterator& b) { return a._at == b._at; }

   private:
    friend class ArmyList;
    iterator(pointer at, pointer end) : _at(at), _end(end) {}

    pointer _at = nullptr;
    pointer _end = nullptr;
  };

  void Add(PlayerUnit& unit);
  // False when the soldier is not in the army.
  bool Remove(const PlayerUnit& unit);
  bool Contains(const PlayerUnit& unit) const;
  void clear();

  std::size_t size() const { return _entries.size() - _holes; }
  bool empty() const { return _entries.empty(); }
  // Of a list that is not empty.
  const engine::Ref<PlayerUnit>& front() const { return _entries[_head]; }
  const engine::Ref<PlayerUnit>& back() const { return _entries.back(); }
  // A copy, in order.
  std::vector<engine::Ref<PlayerUnit>> ToList() const { return {begin(), end()}; }

  iterator begin() const { return {_entries.data() + _head, _entries.data() + _entries.size()}; }
  iterator end() const { return {_entries.data() + _entries.size(), _entries.data() + _entries.size()}; }

  // The transform of every soldier still alive, in order: for the per-frame walks that only need
  // where soldiers stand, which then read nothing else of them.
  template <class Call>
  void ForEachTransform(Call&& call) const {
    const std::size_t count = _entries.size();
    for (std::size_t i = _head; i < count; ++i) {
      // The id slots and the transforms are scattered: ask for both a few soldiers ahead.
      if (i + kAhead < count) {
        engine::Object::PrefetchSlot(_entries[i + kAhead].Id());
        // Its world position is kept on the second line.
        const auto* transform = reinterpret_cast<const char*>(_transforms[i + kAhead]);
        __builtin_prefetch(transform);
        __builtin_prefetch(transform + 64);
      }
      if (_entries[i].Get()) call(*_transforms[i]);
    }
  }

  // Every soldier still alive, in order: its id slot is asked for two strides ahead, the
  // soldier itself one stride ahead, once its slot is in.
  template <class Call>
  void ForEachUnit(Call&& call) const {
    const std::size_t count = _entries.size();
    for (std::size_t i = _head; i < count; ++i) {
      if (i + 2 * kAhead < count) engine::Object::PrefetchSlot(_entries[i + 2 * kAhead].Id());
      if (i + kAhead < count) {
        if (const PlayerUnit* ahead = _entries[i + kAhead].Get()) {
          __builtin_prefetch(ahead);
          __builtin_prefetch(reinterpret_cast<const char*>(ahead) + 64);
        }
      }
      if (PlayerUnit* unit = _entries[i].Get()) call(*unit);
    }
  }

 private:
  static constexpr std::size_t kAhead = 8;

  // A soldier that is gone, and was never taken out, stays an entry; only a leaver makes a hole.
  static bool IsHole(const engine::Ref<PlayerUnit>& entry) { return entry.Id() == engine::ObjectId{}; }
  std::size_t SlotOf(const PlayerUnit& unit) const;
  void CloseHoles();

  // Holes are null handles. Neither the first entry from _head on nor the last is ever a hole.
  std::vector<engine::Ref<PlayerUnit>> _entries;
  // Beside each entry: its soldier's, good while the entry's handle is.
  std::vector<engine::Transform*> _transforms;
  std::size_t _head = 0;
  std::size_t _holes = 0;  // all of them, those before _head too
};

}  // namespace tt
