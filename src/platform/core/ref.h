#pragma once

#include <cstddef>
#include <functional>
#include <type_traits>
#include <typeinfo>

#include "platform/core/object.h"

namespace engine {

// Throws std::logic_error naming the handle and the type; out of line, so a dereference stays small.
[[noreturn, gnu::cold]] void ThrowDeadHandle(const char* handle, const std::type_info& type, bool null);

// The two handles below: the same checked lookup, over one life of the object or all of them.
template <class T, bool kLasting>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : id_(object ? IdOf(*object) : ObjectId{}) {}
  Handle(T& object) : id_(IdOf(object)) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Handle(const Handle<U, kLasting>& other) : id_(other.Id()) {}

  // Null once the object is gone; never throws.
  T* Get() const {
    // Here rather than on the class, so a handle member may name a type that is still incomplete.
    static_assert(std::is_base_of_v<Object, T>, "handles point at engine objects only");
    return static_cast<T*>(kLasting ? Object::FindLasting(id_) : Object::Find(id_));
  }
  // Throw std::logic_error for a null handle or one whose object is gone, so the frame loop
  // logs the callback and goes on.
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  explicit operator bool() const { return Get() != nullptr; }

  // The id this handle resolves: the object's Id() for a Ref, its LastingId() for a PartRef.
  ObjectId Id() const { return id_; }
  void Reset() { id_ = {}; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.id_ == b.id_; }

 private:
  static ObjectId IdOf(const T& object) { return kLasting ? object.LastingId() : object.Id(); }

  T& Checked() const {
    T* object = Get();
    if (!object) [[unlikely]] ThrowDeadHandle(kLasting ? "PartRef" : "Ref", typeid(T), id_ == ObjectId{});
    return *object;
  }

  ObjectId id_;
};

// A weak, checked handle to an engine object. It tests false once the object is destroyed
// (for a Destroy call: after the end of that frame), and never resolves to whatever object
// later reuses the memory or the slot. A pooled copy begins a new life each time it goes back
// to its pool: a Ref taken in one life tests false in the next. Keep these, not pointers,
// across frames.
template <class T>
using Ref = Handle<T, false>;

// A handle that follows its object through every life of a pooled copy, until it is destroyed:
// for a component's wiring to the other parts of its own object or template copy, set when the
// copy is built and needed in each of its uses. Anything outside the copy keeps a Ref.
template <class T>
using PartRef = Handle<T, true>;

}  // namespace engine

template <class T, bool kLasting>
struct std::hash<engine::Handle<T, kLasting>> {
  std::size_t operator()(const engine::Handle<T, kLasting>& handle) const noexcept {
    return (std::size_t{handle.Id().generation} << 32) ^ handle.Id().index;
  }
};
