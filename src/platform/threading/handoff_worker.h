#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// One thread that holds one job at a time, handed over by a single owner thread, which can wait
// for it to finish. Handing over waits for the job before, so the owner knows what the thread
// is done with; everything the owner wrote before handing a job over is visible to it. Jobs of
// at most two pointers' worth of captures are held without allocating.
class HandoffWorker {
 public:
  using Job = std::function<void()>;

  HandoffWorker();
  HandoffWorker(const HandoffWorker&) = delete;
  HandoffWorker& operator=(const HandoffWorker&) = delete;
  // Finishes the job in hand, then ends the thread.
  ~HandoffWorker();

  // Waits for the job in hand (rethrowing what it threw), then hands this one over.
  void Post(Job job);
  // Until the job in hand is done; rethrows what it threw, once.
  void Wait();
  void Run(Job job) {
    Post(std::move(job));
    Wait();
  }
  // Whether a job is in hand, without waiting for it.
  bool Busy();

 private:
  void Loop();

  std::mutex mutex_;
  std::condition_variable changed_;
  Job job_;
  bool busy_ = false;
  bool stopping_ = false;
  std::exception_ptr failure_;
  // Last, so it starts once the rest is there.
  std::thread thread_;
};

}  // namespace engine
