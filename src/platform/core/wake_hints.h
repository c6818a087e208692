#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class GameObject;

// Where a pooled copy's wake first reads, noted while the copy is at hand (made or given back),
// so that its pool can ask for all of it at once, a copy ahead, rather than the walk finding it
// one dependent load after another. Only ever prefetched, never read: a note that a change to
// the copy has outdated costs a wasted request, nothing more.
class WakeHints {
 public:
  void Note(const GameObject& root);
  // The copy noted must still be alive; whatever it has become since is fine.
  void Prefetch() const;
  // The notes' own storage, a step before Prefetch.
  void PrefetchNotes() const;
  // For Component::NoteWakeMemory.
  void NoteRange(const void* from, std::size_t bytes);

 private:
  void NoteObject(const GameObject& object);

  std::uintptr_t rootLine_ = 0;  // the root's cache line
  std::vector<std::int32_t> lines_;  // cache lines, counted from the root's
  std::vector<std::uint32_t> slots_;  // id slot indices of the copy's objects and components
};

}  // namespace engine
