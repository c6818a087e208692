#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

#include "foundation/listener.h"
#include "foundation/messenger_internal.h"
#include "foundation/messenger_mode.h"

namespace tt {

// A member function of Receiver that takes the payload. Returning void makes an action listener,
// returning a value a function listener.
template <class Method, class Receiver, class... Payload>
concept ListenerMethod =
    std::is_member_function_pointer_v<Method> && std::is_invocable_v<Method, Receiver&, const Payload&...>;

// A free or static function that takes the payload.
template <class Function, class... Payload>
concept ListenerFunction = std::is_function_v<Function> && std::is_invocable_v<Function*, const Payload&...>;

// Typed front of the event bus for events with zero to three payload values. Broadcasts are
// synchronous: every listener has run, in the order added, when Broadcast returns. Listeners are
// removed by naming the receiver and handler they were added with, so lambdas cannot be listeners.
template <class... Payload>
class Messenger {
  static_assert(sizeof...(Payload) <= 3, "an event carries at most three payload values");
  static_assert((std::is_same_v<Payload, std::remove_cvref_t<Payload>> && ...),
                "payload types are plain values; listeners receive them by const reference");

  template <class Receiver, class Method>
  using MethodListenerOf =
      MethodListener<Receiver, Method, std::invoke_result_t<Method, Receiver&, const Payload&...>, Payload...>;
  template <class Function>
  using FunctionListenerOf = FunctionListener<Function, std::invoke_result_t<Function*, const Payload&...>, Payload...>;

 public:
  Messenger() = delete;

  // The receiver must stay alive until the listener is removed.
  template <class Receiver, class Method>
    requires ListenerMethod<Method, Receiver, Payload...>
  static void AddListener(std::string_view eventType, Receiver* receiver, Method method) {
    MessengerInternal::AddListener(eventType, std::make_shared<const MethodListenerOf<Receiver, Method>>(receiver, method));
  }

  template <class Function>
    requires ListenerFunction<Function, Payload...>
  static void AddListener(std::string_view eventType, Function* function) {
    MessengerInternal::AddListener(eventType, std::make_shared<const FunctionListenerOf<Function>>(function));
  }

  template <class Receiver, class Method>
    requires ListenerMethod<Method, Receiver, Payload...>
  static void RemoveListener(std::string_view eventType, Receiver* receiver, Method method) {
    MessengerInternal::RemoveListener(eventType, MethodListenerOf<Receiver, Method>(receiver, method));
  }

  template <class Function>
    requires ListenerFunction<Function, Payload...>
  static void RemoveListener(std::string_view eventType, Function* function) {
    MessengerInternal::RemoveListener(eventType, FunctionListenerOf<Function>(function));
  }

  // For action listeners. An exception from a listener stops the broadcast and reaches the caller.
  static void Broadcast(std::string_view eventType, const Payload&... payload,
                        MessengerMode mode = MessengerInternal::DEFAULT_MODE) {
    for (const auto& listener : MessengerInternal::GetInvocationList<void, Payload...>(eventType, mode)) {
      listener->Invoke(payload...);
    }
  }

  // For function listeners returning TReturn: each result is handed to onResult before the next
  // listener runs.
  template <class TReturn, class Callback>
    requires(!std::is_void_v<TReturn>) && std::invocable<Callback&, TReturn>
  static void Broadcast(std::string_view eventType, const Payload&... payload, Callback&& onResult,
                        MessengerMode mode = MessengerInternal::DEFAULT_MODE) {
    for (const auto& listener : MessengerInternal::GetInvocationList<TReturn, Payload...>(eventType, mode)) {
      std::invoke(onResult, listener->Invoke(payload...));
    }
  }
};

}  // namespace tt
