#pragma once

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Hands work from worker threads (network, file and service completions) to the main thread.
class MainThreadQueue {
 public:
  // Any thread.
  void Post(std::function<void()> action);

  // Work handed to another thread that posts its completion when done: call BeginWork on the main
  // thread before handing it over, and post the completion with PostCompletion. A world stepping
  // fixed frames waits for it at the start of each frame, so headless runs do not depend on how
  // fast other threads are.
  void BeginWork();
  void PostCompletion(std::function<void()> action);
  // Main thread only. Blocks until no begun work is outstanding; after `timeout` it stops
  // waiting for that work (its completion still runs when it comes) and returns false.
  bool WaitForWork(std::chrono::milliseconds timeout);

  // Main thread only. Runs, in posting order, what was posted before the call; what those actions
  // post runs at the next Drain. An action that throws is logged as an error and the rest still run.
  // Not re-entrant: an action must not call Drain.
  void Drain();

 private:
  std::mutex mutex_;
  std::condition_variable workDone_;
  int outstandingWork_ = 0;
  std::vector<std::function<void()>> pending_;
  // Swapped with pending_ on each Drain, so a quiet frame allocates nothing.
  std::vector<std::function<void()>> running_;
};

}  // namespace engine
