#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace tt {

// The payload types of a listener and what it returns. All listeners of one event share one.
struct ListenerSignature {
  std::type_index id;
  // "Action", "Action<int, bool>" or "Func<int, bool>": payload types, then a function's result.
  std::string name;

  bool operator==(const ListenerSignature& other) const { return id == other.id; }
};

std::string SignatureName(std::string_view kind, std::initializer_list<const std::type_info*> types);

template <class TReturn, class... Args>
const ListenerSignature& SignatureOf() {
  static const ListenerSignature signature = [] {
    if constexpr (std::is_void_v<TReturn>) {
      return ListenerSignature{typeid(void(Args...)), SignatureName("Action", {&typeid(Args)...})};
    } else {
      return ListenerSignature{typeid(TReturn(Args...)),
                               SignatureName("Func", {&typeid(Args)..., &typeid(TReturn)})};
    }
  }();
  return signature;
}

}  // namespace tt
