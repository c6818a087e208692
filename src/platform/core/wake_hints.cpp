/*
 * Records which cache lines an object tree occupies and later asks the processor to load them.
 * Note sets the root's line as the base and walks the tree depth first; NoteObject and each
 * component's NoteWakeMemory pass byte ranges to NoteRange, which stores them as distances from
 * that base. PrefetchNotes then requests the two note vectors, and Prefetch the memory and id
 * slots they describe.
 */
#include "platform/core/wake_hints.h"

#include <algorithm>
#include <limits>

#include "platform/core/game_object.h"

namespace engine {
namespace {

constexpr int kLineShift = 6;  // 64-byte cache lines

std::uintptr_t LineOf(const void* address) { return reinterpret_cast<std::uintptr_t>(address) >> kLineShift; }

}  // namespace

void WakeHints::Note(const GameObject& root) {
  // Set before the walk, because NoteRange measures each line's distance from it.
  rootLine_ = LineOf(&root);
  lines_.clear();
  slots_.clear();
  NoteObject(root);
}

void WakeHints::NoteObject(const GameObject& object) {
  // What RefreshActivation and the pool read of each object, and the lists it walks.
  NoteRange(&object, sizeof(Object));
  NoteRange(&object.transform_.parent_, sizeof(object.transform_.parent_));
  NoteRange(&object.transform_.children_, sizeof(object.transform_.children_));
  NoteRange(&object.components_, sizeof(object.components_));
  // The length comes from the two members' addresses, so this covers whatever is declared between
  // them; destroying_ must stay declared after activeSelf_.
  NoteRange(&object.activeSelf_, &object.destroying_ + 1 - &object.activeSelf_);
  slots_.push_back(object.Id().index);
  NoteRange(object.components_.data(), object.components_.size() * sizeof(object.components_[0]));
  for (const auto& component : object.components_) {
    NoteRange(component.get(), std::max<std::size_t>(component->objectBytes_, sizeof(Component)));
    component->NoteWakeMemory(*this);
    slots_.push_back(component->Id().index);
  }
  const auto children = object.transform_.children_.entries();
  NoteRange(children.data(), children.size_bytes());
  for (const auto& child : children) {
    if (child) NoteObject(*child);
  }
}

void WakeHints::NoteRange(const void* from, std::size_t bytes) {
  if (bytes == 0) return;
  const std::uintptr_t first = LineOf(from);
  const std::uintptr_t last = LineOf(static_cast<const char*>(from) + bytes - 1);
  for (std::uintptr_t line = first; line <= last; ++line) {
    const auto distance = static_cast<std::intptr_t>(line - rootLine_);
    // A line too far off is left out: the notes are only hints.
    if (distance < std::numeric_limits<std::int32_t>::min() || distance > std::numeric_limits<std::int32_t>::max())
      continue;
    const auto note = static_cast<std::int32_t>(distance);
    // Neighbouring fields mostly share a line: skip a repeat of the last few.
    bool repeat = false;
    // Looks at the last four notes at most: with 10 notes, back runs from 10 down to 7.
    for (std::size_t back = lines_.size(); back > 0 && back + 4 > lines_.size(); --back) {
      if (lines_[back - 1] == note) repeat = true;
    }
    if (!repeat) lines_.push_back(note);
  }
}

void WakeHints::PrefetchNotes() const {
  const auto each = [](const auto& notes) {
    const char* from = reinterpret_cast<const char*>(notes.data());
    for (std::size_t at = 0; at < notes.size() * sizeof(notes[0]); at += std::size_t{1} << kLineShift)
      __builtin_prefetch(from + at);
  };
  each(lines_);
  each(slots_);
}

void WakeHints::Prefetch() const {
  for (const std::int32_t line : lines_) {
    // A negative distance works through unsigned wrap-around: adding -1 converted to uintptr_t
    // gives the line before the root's.
    __builtin_prefetch(reinterpret_cast<const void*>((rootLine_ + static_cast<std::uintptr_t>(line)) << kLineShift));
  }
  for (const std::uint32_t slot : slots_) Object::PrefetchSlot({slot, 0});
}

}  // namespace engine
