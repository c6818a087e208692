#pragma once

#include <span>
#include <stdexcept>

#include "platform/math/random.h"

namespace tt {

// Random picks with the engine's global generator.
struct CollectionsExtensions {
  template <class T>
  static T& RandomElement(std::span<T> items) {
    if (items.empty()) throw std::out_of_range("RandomElement of an empty collection");
    return items[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(items.size())))];
  }

  // An element whose index differs from the previous pick kept by the caller in
  // `excludedIndex` (-1 before the first pick). A single element is always returned as it is.
  template <class T>
  static T& RandomOtherElement(std::span<T> items, int& excludedIndex) {
    if (items.empty()) throw std::out_of_range("RandomOtherElement of an empty collection");
    if (items.size() == 1) return items[0];
    int index;
    do {
      index = engine::Random::Range(0, static_cast<int>(items.size()));
    } while (index == excludedIndex);
    excludedIndex = index;
    return items[static_cast<size_t>(index)];
  }
};

}  // namespace tt
