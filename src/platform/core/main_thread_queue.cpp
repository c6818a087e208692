/*
 * Actions gather in one list under a mutex and run from another outside it; a count under the same
 * mutex tracks work still to complete.
 */
#include "platform/core/main_thread_queue.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/log/log.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> action) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(action));
}

void MainThreadQueue::BeginWork() {
  std::lock_guard lock(mutex_);
  ++outstandingWork_;
}

void MainThreadQueue::PostCompletion(std::function<void()> action) {
  {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(action));
    // A completion arriving after a timeout may find 0 here; at -1, WaitForWork's test for 0 would
    // fail.
    if (outstandingWork_ > 0) --outstandingWork_;
  }
  workDone_.notify_all();
}

bool MainThreadQueue::WaitForWork(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  if (workDone_.wait_for(lock, timeout, [this] { return outstandingWork_ == 0; })) return true;
  outstandingWork_ = 0;
  return false;
}

void MainThreadQueue::Drain() {
  {
    std::lock_guard lock(mutex_);
    // The lock covers only the swap, so a running action can call Post without deadlocking.
    running_.swap(pending_);
  }
  for (auto& action : running_) {
    try {
      action();
    } catch (const std::exception& error) {
      log::Error(std::string("Main-thread action failed: ") + error.what());
    } catch (...) {
      log::Error("Main-thread action failed with a non-standard exception");
    }
  }
  // The next swap makes this list pending_, so leftovers would run again.
  running_.clear();
}

}  // namespace engine
