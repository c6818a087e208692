#pragma once

namespace tt {

// What a broadcast does when its event has no listener.
enum class MessengerMode {
  DONT_REQUIRE_LISTENER = 0,  // nothing happens
  REQUIRE_LISTENER = 1,       // BroadcastException
};

}  // namespace tt
