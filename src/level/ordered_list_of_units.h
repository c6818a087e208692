#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "platform/core/ref.h"

namespace tt {

class PlayerUnit;

// The soldiers standing in a path point, weakest first. The order is fixed when a soldier is
// added: equal powers keep their arrival order, and a later change of power does not move it.
class OrderedListOfUnits {
 public:
  void Add(PlayerUnit& unit);

  PlayerUnit& operator[](std::size_t index) const;
  // Positions are decided by power, so writing or inserting at one is refused.
  [[noreturn]] void Set(std::size_t index, PlayerUnit& unit);
  [[noreturn]] void Insert(std::size_t index, PlayerUnit& unit);

  int Count() const { return static_cast<int>(_items.size()); }
  bool IsReadOnly() const { return false; }
  bool Empty() const { return _items.empty(); }

  PlayerUnit* FirstOrDefault(const std::function<bool(const PlayerUnit&)>& predicate) const;
  void Clear() { _items.clear(); }
  bool Contains(const PlayerUnit& unit) const { return IndexOf(unit) >= 0; }
  int IndexOf(const PlayerUnit& unit) const;
  bool Remove(const PlayerUnit& unit);
  void RemoveAt(std::size_t index);
  // A copy, in order.
  std::vector<engine::Ref<PlayerUnit>> ToList() const { return _items; }

  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }

 private:
  std::vector<engine::Ref<PlayerUnit>> _items;
};

}  // namespace tt
