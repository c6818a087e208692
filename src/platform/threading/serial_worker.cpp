/*
 * Runs queued jobs on one thread. Post appends under the mutex and wakes the thread; Run takes the
 * front job and runs it unlocked, so posting can go on meanwhile.
 */
#include "platform/threading/serial_worker.h"

#include <exception>
#include <string>
#include <utility>

#include "platform/log/log.h"

namespace engine {

SerialWorker::SerialWorker() : thread_([this](std::stop_token stop) { Run(stop); }) {}

void SerialWorker::Post(Job job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
  }
  wake_.notify_one();
}

void SerialWorker::Run(std::stop_token stop) {
  for (;;) {
    Job job;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, stop, [this] { return !jobs_.empty(); });
      // The wait also ends on a stop request, when the queue may be empty and front() would be
      // invalid.
      if (stop.stop_requested()) return;
      job = std::move(jobs_.front());
      jobs_.pop_front();
    }
    try {
      job(stop);
    } catch (const std::exception& error) {
      log::Error(std::string("Background job failed: ") + error.what());
    } catch (...) {
      log::Error("Background job failed with a non-standard exception");
    }
  }
}

}  // namespace engine
