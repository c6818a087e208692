#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "platform/core/component.h"

namespace engine {
namespace detail {

// What a dynamic_cast to one type gave for each most-derived type met so far: the offset of
// the target within the object, or kNotA. The answer depends only on the most-derived type, so
// it is worked out once per type; a dynamic_cast compares type names, and an army's copies ask
// their objects for components by the ten thousand.
class CastCache {
 public:
  static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
  static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MAX;

  // kUnknown until Remember was told of `type`.
  std::ptrdiff_t Find(const std::type_info* type) const {
    for (std::size_t i = Slot(type), probes = 0; probes < kSlots; i = (i + 1) % kSlots, ++probes) {
      if (types_[i] == type) return offsets_[i];
      if (!types_[i]) return kUnknown;
    }
    return kUnknown;
  }
  // A full cache forgets nothing and learns nothing more: those types take the slow way.
  void Remember(const std::type_info* type, std::ptrdiff_t offset) {
    for (std::size_t i = Slot(type), probes = 0; probes < kSlots; i = (i + 1) % kSlots, ++probes) {
      if (types_[i]) continue;
      types_[i] = type;
      offsets_[i] = offset;
      return;
    }
  }

 private:
  static constexpr std::size_t kSlots = 64;
  static std::size_t Slot(const std::type_info* type) { return (reinterpret_cast<std::uintptr_t>(type) >> 4) % kSlots; }

  const std::type_info* types_[kSlots] = {};
  std::ptrdiff_t offsets_[kSlots] = {};
};

}  // namespace detail

// dynamic_cast<T*>(component), answered from a cache per thread after the first time each
// most-derived type is asked about. Null for a null component.
template <class T>
T* ComponentCast(Component* component) {
  if (!component) return nullptr;
  static thread_local detail::CastCache cache;
  const std::type_info* type = &typeid(*component);
  const std::ptrdiff_t offset = cache.Find(type);
  auto* bytes = reinterpret_cast<char*>(component);
  if (offset == detail::CastCache::kUnknown) {
    T* cast = dynamic_cast<T*>(component);
    cache.Remember(type, cast ? reinterpret_cast<const char*>(cast) - bytes : detail::CastCache::kNotA);
    return cast;
  }
  return offset == detail::CastCache::kNotA ? nullptr : reinterpret_cast<T*>(bytes + offset);
}

}  // namespace engine
