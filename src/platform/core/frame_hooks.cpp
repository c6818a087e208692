/*
 * Keeps all phases' hooks in one list and runs those matching the requested phase. Removal only
 * marks an entry while a walk is in progress; the outermost walk erases it at the end.
 */
#include "platform/core/frame_hooks.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/log/log.h"

namespace engine {

HookId FrameHooks::Add(FramePhase phase, std::function<void()> hook) {
  const std::uint64_t id = nextId_++;
  entries_.push_back(std::make_unique<Entry>(Entry{id, phase, false, std::move(hook)}));
  return {id};
}

void FrameHooks::Remove(HookId id) {
  for (auto& entry : entries_) {
    if (entry->id == id.value) {
      entry->removed = true;
      removed_ = true;
    }
  }
  if (walking_ == 0 && removed_) {
    std::erase_if(entries_, [](const auto& entry) { return entry->removed; });
    removed_ = false;
  }
}

void FrameHooks::Run(FramePhase phase) {
  // A depth count, not a flag, because a hook may itself call Run.
  ++walking_;
  // Fixed beforehand, so hooks added during this walk wait for a later one.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    Entry& entry = *entries_[i];
    if (entry.removed || entry.phase != phase) continue;
    try {
      entry.hook();
    } catch (const std::exception& error) {
      log::Error("Exception in a frame hook: " + std::string(error.what()));
    } catch (...) {
      log::Error("Unknown exception in a frame hook");
    }
  }
  // Erasing any earlier would shift indices under an outer walk.
  if (--walking_ == 0 && removed_) {
    std::erase_if(entries_, [](const auto& entry) { return entry->removed; });
    removed_ = false;
  }
}

}  // namespace engine
