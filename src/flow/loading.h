#pragma once

#include <functional>

namespace tt {

// A start-up service. Load begins starting it and calls `callback` exactly once when it is
// ready, possibly before Load returns; always on the main thread.
class ILoading {
 public:
  virtual ~ILoading() = default;
  virtual void Load(std::function<void()> callback) = 0;
};

}  // namespace tt
