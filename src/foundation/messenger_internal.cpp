#include "foundation/messenger_internal.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <utility>

#include "foundation/listener_index.h"
#include "foundation/messenger_exceptions.h"

namespace tt {
namespace {

// One event's listeners in the order added. A removal leaves a null in its place, closed up once
// the holes outnumber the listeners, and the listeners are indexed by key: soldiers that listen
// while they are out of their pool come and go by the thousand, and none of them waits for a walk
// over all the others. The index learns of new listeners at the next removal, in one pass over
// their keys: an army waking in one frame adds thousands and removes none.
struct ListenerList {
  const ListenerSignature* signature = nullptr;  // the one all of them share
  std::vector<ListenerHandle> entries;
  std::vector<const void*> keys;  // of each entry, so that indexing reads no listener
  std::size_t holes = 0;
  ListenerIndex byKey;      // entry index of each listener below `indexed`
  std::size_t indexed = 0;

  std::size_t size() const { return entries.size() - holes; }

  void Add(ListenerHandle listener) {
    signature = &listener->Signature();
    keys.push_back(listener->Key());
    entries.push_back(std::move(listener));
  }

  void IndexNew() {
    for (; indexed < entries.size(); ++indexed)
      if (entries[indexed]) byKey.Insert(keys[indexed], indexed);
  }

  // The last listener equal to `handler`, if there is one.
  void RemoveLast(const Listener& handler) {
    IndexNew();
    constexpr std::size_t kNone = SIZE_MAX;
    std::size_t last = kNone;
    byKey.ForEach(handler.Key(), [&](std::size_t at) {
      if (entries[at]->Equals(handler) && (last == kNone || at > last)) last = at;
    });
    if (last == kNone) return;
    entries[last] = nullptr;
    ++holes;
    byKey.Erase(handler.Key(), last);
    if (holes > size()) CloseHoles();
  }

  void CloseHoles() {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (!entries[i]) continue;
      entries[kept] = std::move(entries[i]);
      keys[kept] = keys[i];
      ++kept;
    }
    entries.resize(kept);
    keys.resize(kept);
    holes = 0;
    byKey.Clear();
    indexed = 0;
  }
};
using EventTable = std::map<std::string, ListenerList, std::less<>>;

EventTable& Table() {
  static EventTable table;
  return table;
}

// The event found last: an army waking or leaving adds or removes thousands of listeners of one
// event in a row. Forgotten when its entry goes.
struct LastFound {
  EventTable::iterator at;
  bool valid = false;
};
LastFound lastFound;

EventTable::iterator Find(std::string_view eventType) {
  if (lastFound.valid && lastFound.at->first == eventType) return lastFound.at;
  const auto found = Table().find(eventType);
  if (found != Table().end()) lastFound = {found, true};
  return found;
}

std::string Concat(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text += part;
  return text;
}

void OnListenerAdding(std::string_view eventType, const ListenerList& listeners, const Listener& listener) {
  const ListenerSignature& current = *listeners.signature;
  if (current != listener.Signature()) {
    throw ListenerException(Concat({"Attempting to add listener with inconsistent signature for event type ",
                                    eventType, ". Current listeners have type ", current.name,
                                    " and listener being added has type ", listener.Signature().name}));
  }
}

void OnListenerRemoving(std::string_view eventType, EventTable::const_iterator found, const Listener& handler) {
  if (found == Table().end()) {
    throw ListenerException(Concat({"Attempting to remove listener for type ", eventType,
                                    " but Messenger doesn't know about this event type."}));
  }
  // Keys go with their last listener, so this only guards the signature below against a broken table.
  if (found->second.size() == 0) {
    throw ListenerException(Concat(
        {"Attempting to remove listener with for event type ", eventType, " but current listener is null."}));
  }
  const ListenerSignature& current = *found->second.signature;
  if (current != handler.Signature()) {
    throw ListenerException(Concat({"Attempting to remove listener with inconsistent signature for event type ",
                                    eventType, ". Current listeners have type ", current.name,
                                    " and listener being removed has type ", handler.Signature().name}));
  }
}

void OnListenerRemoved(EventTable::iterator found) {
  if (found->second.size() != 0) return;
  if (lastFound.valid && lastFound.at == found) lastFound.valid = false;
  Table().erase(found);
}

void OnBroadcasting(std::string_view eventType, bool hasListeners, MessengerMode mode) {
  if (mode == MessengerMode::REQUIRE_LISTENER && !hasListeners) {
    throw BroadcastException(Concat({"Broadcasting message ", eventType, " but no listener found."}));
  }
}

BroadcastException CreateBroadcastSignatureException(std::string_view eventType) {
  return BroadcastException(
      Concat({"Broadcasting message ", eventType, " but listeners have a different signature than the broadcaster."}));
}

}  // namespace

void MessengerInternal::AddListener(std::string_view eventType, ListenerHandle callback) {
  EventTable& table = Table();
  const auto found = Find(eventType);
  if (found == table.end()) {
    table.emplace(eventType, ListenerList{}).first->second.Add(std::move(callback));
    return;
  }
  OnListenerAdding(eventType, found->second, *callback);
  found->second.Add(std::move(callback));
}

void MessengerInternal::RemoveListener(std::string_view eventType, const Listener& handler) {
  const auto found = Find(eventType);
  OnListenerRemoving(eventType, found, handler);
  found->second.RemoveLast(handler);
  OnListenerRemoved(found);
}

const std::vector<ListenerHandle>* MessengerInternal::FindListeners(std::string_view eventType,
                                                                     const ListenerSignature& expected,
                                                                     MessengerMode mode) {
  const EventTable& table = Table();
  const auto found = Find(eventType);
  OnBroadcasting(eventType, found != table.end(), mode);
  if (found == table.end()) return nullptr;
  if (*found->second.signature != expected) throw CreateBroadcastSignatureException(eventType);
  return &found->second.entries;
}

void MessengerInternal::Cleanup() {
  lastFound.valid = false;
  Table().clear();
}

}  // namespace tt
