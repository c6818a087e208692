#include "foundation/messenger_internal.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <map>
#include <string>
#include <utility>

#include "foundation/messenger_exceptions.h"

namespace tt {
namespace {

using ListenerList = std::vector<ListenerHandle>;
using EventTable = std::map<std::string, ListenerList, std::less<>>;

EventTable& Table() {
  static EventTable table;
  return table;
}

std::string Concat(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (std::string_view part : parts) text += part;
  return text;
}

void OnListenerAdding(std::string_view eventType, const ListenerList& listeners, const Listener& listener) {
  const ListenerSignature& current = listeners.front()->Signature();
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
  // Keys go with their last listener, so this only guards the front() below against a broken table.
  if (found->second.empty()) {
    throw ListenerException(Concat(
        {"Attempting to remove listener with for event type ", eventType, " but current listener is null."}));
  }
  const ListenerSignature& current = found->second.front()->Signature();
  if (current != handler.Signature()) {
    throw ListenerException(Concat({"Attempting to remove listener with inconsistent signature for event type ",
                                    eventType, ". Current listeners have type ", current.name,
                                    " and listener being removed has type ", handler.Signature().name}));
  }
}

void OnListenerRemoved(EventTable::iterator found) {
  if (found->second.empty()) Table().erase(found);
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
  const auto found = table.find(eventType);
  if (found == table.end()) {
    table.emplace(eventType, ListenerList{std::move(callback)});
    return;
  }
  OnListenerAdding(eventType, found->second, *callback);
  found->second.push_back(std::move(callback));
}

void MessengerInternal::RemoveListener(std::string_view eventType, const Listener& handler) {
  const auto found = Table().find(eventType);
  OnListenerRemoving(eventType, found, handler);
  ListenerList& listeners = found->second;
  const auto last = std::find_if(listeners.rbegin(), listeners.rend(),
                                 [&handler](const ListenerHandle& listener) { return listener->Equals(handler); });
  if (last != listeners.rend()) listeners.erase(std::next(last).base());
  OnListenerRemoved(found);
}

const std::vector<ListenerHandle>* MessengerInternal::FindListeners(std::string_view eventType,
                                                                     const ListenerSignature& expected,
                                                                     MessengerMode mode) {
  const EventTable& table = Table();
  const auto found = table.find(eventType);
  OnBroadcasting(eventType, found != table.end(), mode);
  if (found == table.end()) return nullptr;
  if (found->second.front()->Signature() != expected) throw CreateBroadcastSignatureException(eventType);
  return &found->second;
}

void MessengerInternal::Cleanup() { Table().clear(); }

}  // namespace tt
