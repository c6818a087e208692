#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <stop_token>
#include <thread>

namespace engine {

// One background thread that runs posted jobs one after another, in posting order, so slow work
// (network, disk syncs) never blocks the main thread. Destruction asks the running job to stop
// through its stop token, waits for it, and drops the jobs that have not started.
class SerialWorker {
 public:
  using Job = std::function<void(std::stop_token stop)>;

  SerialWorker();
  SerialWorker(const SerialWorker&) = delete;
  SerialWorker& operator=(const SerialWorker&) = delete;

  // Any thread. A job that throws is logged as an error; the next job still runs.
  void Post(Job job);

 private:
  void Run(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<Job> jobs_;
  // Last, so it stops and joins before the queue it reads goes away.
  std::jthread thread_;
};

}  // namespace engine
