#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>

#include "platform/core/object.h"

namespace engine {

// A weak, checked handle to an engine object. It tests false once the object is destroyed
// (for a Destroy call: after the end of that frame), and never resolves to whatever object
// later reuses the memory or the slot. Keep these, not pointers, across frames.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : id_(object ? object->Id() : ObjectId{}) {}
  Ref(T& object) : id_(object.Id()) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : id_(other.Id()) {}

  T* Get() const {
    // Here rather than on the class, so a Ref member may name a type that is still incomplete.
    static_assert(std::is_base_of_v<Object, T>, "Ref points at engine objects only");
    return static_cast<T*>(Object::Find(id_));
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }

  ObjectId Id() const { return id_; }
  void Reset() { id_ = {}; }

  friend bool operator==(const Ref& a, const Ref& b) { return a.id_ == b.id_; }

 private:
  ObjectId id_;
};

}  // namespace engine

template <class T>
struct std::hash<engine::Ref<T>> {
  std::size_t operator()(const engine::Ref<T>& ref) const noexcept {
    return (std::size_t{ref.Id().generation} << 32) ^ ref.Id().index;
  }
};
