#pragma once

#include <cstddef>
#include <cstdint>

namespace engine {

// Asks the memory for every cache line that `bytes` bytes from `at` touch.
inline void PrefetchBytes(const void* at, std::size_t bytes) {
  constexpr std::uintptr_t kLine = 64;
  const auto start = reinterpret_cast<std::uintptr_t>(at);
  for (std::uintptr_t line = start & ~(kLine - 1); line < start + bytes; line += kLine) {
    __builtin_prefetch(reinterpret_cast<const void*>(line));
  }
}

}  // namespace engine
