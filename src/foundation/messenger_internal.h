#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/listener.h"
#include "foundation/listener_signature.h"
#include "foundation/messenger_mode.h"

namespace tt {

using ListenerHandle = std::shared_ptr<const Listener>;

// The process-wide table of event names and their listeners, and every check made on it.
// An event is in the table exactly while it has a listener, and all its listeners share one
// signature. Main thread only; there is no lock.
class MessengerInternal {
 public:
  static constexpr MessengerMode DEFAULT_MODE = MessengerMode::DONT_REQUIRE_LISTENER;

  MessengerInternal() = delete;

  // Appends callback to the event's listeners. Throws ListenerException on a signature clash.
  static void AddListener(std::string_view eventType, ListenerHandle callback);

  // Removes the last listener equal to handler; one that is not there is ignored. Throws
  // ListenerException for an unknown event or a signature clash.
  static void RemoveListener(std::string_view eventType, const Listener& handler);

  // A copy of the event's listeners, so that the broadcast walking it is unaffected by listeners
  // that add or remove others. Throws BroadcastException when the mode requires a listener and
  // there is none, or when the listeners do not have the broadcaster's signature.
  template <class TReturn, class... Args>
  static std::vector<std::shared_ptr<const TypedListener<TReturn(Args...)>>> GetInvocationList(
      std::string_view eventType, MessengerMode mode) {
    std::vector<std::shared_ptr<const TypedListener<TReturn(Args...)>>> invocationList;
    if (const auto* listeners = FindListeners(eventType, SignatureOf<TReturn, Args...>(), mode)) {
      invocationList.reserve(listeners->size());
      for (const ListenerHandle& listener : *listeners) {
        // The signature check above makes the downcast safe. Null: a removed listener's place.
        if (listener) invocationList.push_back(std::static_pointer_cast<const TypedListener<TReturn(Args...)>>(listener));
      }
    }
    return invocationList;
  }

  // Forgets every event; for tests and scene resets.
  static void Cleanup();

 private:
  // Null when the event has no listener. In the order added, with null where one was removed.
  static const std::vector<ListenerHandle>* FindListeners(std::string_view eventType,
                                                          const ListenerSignature& expected,
                                                          MessengerMode mode);
};

}  // namespace tt
