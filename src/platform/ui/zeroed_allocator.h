#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

namespace engine {

// For vectors of large blank buffers that only grow: storage comes zeroed from calloc, whose
// large blocks are fresh pages the system zeroes only as they are first touched, and elements
// added without a value keep the bytes there, zero in fresh storage (not after a shrink). A 4 MB
// blank buffer then costs microseconds instead of milliseconds of page faults and zeroing. Only
// for types whose all-zero bytes are their zero value.
template <class T>
struct ZeroedAllocator {
  using value_type = T;

  ZeroedAllocator() = default;
  template <class U>
  ZeroedAllocator(const ZeroedAllocator<U>&) {}

  T* allocate(std::size_t count) {
    void* storage = std::calloc(count, sizeof(T));
    if (!storage) throw std::bad_alloc();
    return static_cast<T*>(storage);
  }
  void deallocate(T* storage, std::size_t) { std::free(storage); }

  template <class U>
  void construct(U*) noexcept {}
  template <class U, class... Arguments>
  void construct(U* element, Arguments&&... arguments) {
    ::new (static_cast<void*>(element)) U(std::forward<Arguments>(arguments)...);
  }

  template <class U>
  bool operator==(const ZeroedAllocator<U>&) const {
    return true;
  }
};

}  // namespace engine
