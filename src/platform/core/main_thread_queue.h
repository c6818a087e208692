#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Hands work from worker threads (network, file and service completions) to the main thread.
class MainThreadQueue {
 public:
  // Any thread.
  void Post(std::function<void()> action);

  // Main thread only. Runs, in posting order, what was posted before the call; what those actions
  // post runs at the next Drain. An action that throws is logged as an error and the rest still run.
  // Not re-entrant: an action must not call Drain.
  void Drain();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
  // Swapped with pending_ on each Drain, so a quiet frame allocates nothing.
  std::vector<std::function<void()>> running_;
};

}  // namespace engine
