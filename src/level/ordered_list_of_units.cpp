#include "level/ordered_list_of_units.h"

#include <algorithm>
#include <stdexcept>

#include "units/player_unit.h"

namespace tt {

void OrderedListOfUnits::Add(PlayerUnit& unit) {
  const auto stronger = std::find_if(_items.begin(), _items.end(),
                                     [&](const engine::Ref<PlayerUnit>& other) { return other->PowerLevel > unit.PowerLevel; });
  _items.insert(stronger, engine::Ref<PlayerUnit>(unit));
}

PlayerUnit& OrderedListOfUnits::operator[](std::size_t index) const { return *_items[index]; }

void OrderedListOfUnits::Set(std::size_t, PlayerUnit&) {
  throw std::logic_error("Cannot set an indexed item in a sorted list.");
}

void OrderedListOfUnits::Insert(std::size_t, PlayerUnit&) {
  throw std::logic_error("Cannot insert an indexed item in a sorted list.");
}

PlayerUnit* OrderedListOfUnits::FirstOrDefault(const std::function<bool(const PlayerUnit&)>& predicate) const {
  for (const engine::Ref<PlayerUnit>& unit : _items)
    if (predicate(*unit)) return unit.Get();
  return nullptr;
}

int OrderedListOfUnits::IndexOf(const PlayerUnit& unit) const {
  const auto found = std::find_if(_items.begin(), _items.end(),
                                  [&](const engine::Ref<PlayerUnit>& item) { return item.Id() == unit.Id(); });
  return found == _items.end() ? -1 : static_cast<int>(found - _items.begin());
}

bool OrderedListOfUnits::Remove(const PlayerUnit& unit) {
  const int index = IndexOf(unit);
  if (index < 0) return false;
  _items.erase(_items.begin() + index);
  return true;
}

void OrderedListOfUnits::RemoveAt(std::size_t index) { _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(index)); }

}  // namespace tt
