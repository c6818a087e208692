#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/log/log.h"

namespace engine {

struct ListenerId {
  std::uint64_t value = 0;
};

// The listeners of one service event, called in the order they were added. A listener may add or
// remove listeners while it runs: removed ones are not called again, added ones wait for the next
// call. One that throws is logged and the rest still run. Main thread only.
template <class... Args>
class EventList {
 public:
  // Names the event in the error line of a throwing listener.
  explicit EventList(std::string name) : name_(std::move(name)) {}

  ListenerId Add(std::function<void(Args...)> listener) {
    const std::uint64_t id = nextId_++;
    entries_.push_back(std::make_shared<Entry>(Entry{id, false, std::move(listener)}));
    return {id};
  }

  void Remove(ListenerId id) {
    std::erase_if(entries_, [id](const auto& entry) {
      if (entry->id != id.value) return false;
      entry->removed = true;
      return true;
    });
  }

  void Invoke(const Args&... args) {
    // Shared, so an entry removed during the walk stays alive until it has been skipped.
    const std::vector<std::shared_ptr<Entry>> snapshot = entries_;
    for (const auto& entry : snapshot) {
      if (entry->removed) continue;
      try {
        entry->listener(args...);
      } catch (const std::exception& error) {
        log::Error("Listener of " + name_ + " failed: " + error.what());
      } catch (...) {
        log::Error("Listener of " + name_ + " failed with a non-standard exception");
      }
    }
  }

 private:
  struct Entry {
    std::uint64_t id;
    bool removed;
    std::function<void(Args...)> listener;
  };

  std::string name_;
  std::vector<std::shared_ptr<Entry>> entries_;
  std::uint64_t nextId_ = 1;
};

}  // namespace engine
