/*
 * Passes jobs from the owner to the thread through a single slot guarded by mutex_. busy_ stays
 * true from Post until Loop has run and cleared the job, and changed_ signals in both directions,
 * each waiter checking its own condition.
 */
#include "platform/threading/handoff_worker.h"

#include <utility>

namespace engine {

HandoffWorker::HandoffWorker() : thread_([this] { Loop(); }) {}

HandoffWorker::~HandoffWorker() {
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void HandoffWorker::Post(Job job) {
  // If the previous job threw, this rethrows and the new job is not handed over.
  Wait();
  {
    std::lock_guard lock(mutex_);
    job_ = std::move(job);
    busy_ = true;
  }
  changed_.notify_all();
}

void HandoffWorker::Wait() {
  std::exception_ptr failure;
  {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
    std::swap(failure, failure_);
  }
  if (failure) std::rethrow_exception(failure);
}

bool HandoffWorker::Busy() {
  std::lock_guard lock(mutex_);
  return busy_;
}

void HandoffWorker::Loop() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return busy_ || stopping_; });
    if (!busy_) return;
    // The job runs unlocked, so Busy can answer meanwhile.
    lock.unlock();
    try {
      job_();
    } catch (...) {
      lock.lock();
      failure_ = std::current_exception();
      lock.unlock();
    }
    lock.lock();
    // The captures are released before busy_ falls, so they are gone once Wait returns.
    job_ = nullptr;
    busy_ = false;
    changed_.notify_all();
  }
}

}  // namespace engine
