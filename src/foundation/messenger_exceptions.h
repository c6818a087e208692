#pragma once

#include <stdexcept>

namespace tt {

// Raised by AddListener and RemoveListener; the table is left as it was.
class ListenerException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raised by Broadcast before any listener is called.
class BroadcastException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tt
