/*
 * Joining appends an entry, leaving blanks one, and the two parallel vectors are trimmed and
 * compacted in step so that one index serves both. ArmySlot leads from a soldier straight to its
 * entry. Add and Remove can reallocate, drop or shift entries, so neither may run during a walk
 * over the list.
 */
#include "level/army_list.h"

#include "units/player_unit.h"

namespace tt {

ArmyList::iterator& ArmyList::iterator::operator++() {
  do ++_at;
  while (_at != _end && IsHole(*_at));
  return *this;
}

void ArmyList::Add(PlayerUnit& unit) {
  unit.ArmySlot = _entries.size();
  _entries.emplace_back(unit);
  _transforms.push_back(&unit.transform());
}

std::size_t ArmyList::SlotOf(const PlayerUnit& unit) const {
  // The slot may be left over from an earlier army: it counts only if it holds this very soldier.
  const std::size_t slot = unit.ArmySlot;
  return slot < _entries.size() && _entries[slot].Id() == unit.Id() ? slot : _entries.size();
}

bool ArmyList::Contains(const PlayerUnit& unit) const { return SlotOf(unit) != _entries.size(); }

bool ArmyList::Remove(const PlayerUnit& unit) {
  const std::size_t slot = SlotOf(unit);
  if (slot == _entries.size()) return false;
  _entries[slot].Reset();
  ++_holes;
  while (!_entries.empty() && IsHole(_entries.back())) {
    _entries.pop_back();
    _transforms.pop_back();
    --_holes;
  }
  // Trimming has left a soldier at the back, or nothing at all; that last entry is what stops the
  // search for the new head below.
  if (_entries.empty()) {
    _head = 0;
    return true;
  }
  while (IsHole(_entries[_head])) ++_head;
  // With 5 entries, 2 holes stay because 3 soldiers remain; a third hole outnumbers the 2 left and
  // triggers the closing.
  if (_holes > size()) CloseHoles();
  return true;
}

void ArmyList::clear() {
  _entries.clear();
  _transforms.clear();
  _head = 0;
  _holes = 0;
}

void ArmyList::CloseHoles() {
  std::size_t kept = 0;
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    if (IsHole(_entries[i])) continue;
    // Entries that move need their slot rewritten, or SlotOf would no longer find the soldier. A
    // soldier already gone has no slot to update but keeps its entry.
    if (PlayerUnit* unit = _entries[i].Get()) unit->ArmySlot = kept;
    _transforms[kept] = _transforms[i];
    // `kept` never passes `i`, so no unread entry is overwritten.
    _entries[kept++] = _entries[i];
  }
  _entries.resize(kept);
  _transforms.resize(kept);
  _head = 0;
  _holes = 0;
}

}  // namespace tt
