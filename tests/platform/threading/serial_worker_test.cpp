/*
 * Checks a worker that runs posted jobs one at a time on a thread of its own. Promises tell the
 * test when a job has started or finished, and waits of ten seconds turn a hang into a failure
 * where they are used. Ending the worker asks the running job to stop and drops those still
 * queued.
 */
#include "platform/threading/serial_worker.h"

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/log_capture.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

TEST(SerialWorkerTest, RunsJobsOneAfterAnotherInPostingOrderOffTheCallingThread) {
  std::mutex mutex;
  std::vector<int> ran;
  std::vector<std::thread::id> threads;
  std::promise<void> allDone;
  {
    SerialWorker worker;
    for (int i = 0; i < 20; ++i) {
      // The index is captured by value because the loop moves on before the job runs. The rest is
      // captured by reference and outlives the worker.
      worker.Post([&, i](std::stop_token) {
        std::lock_guard lock(mutex);
        ran.push_back(i);
        threads.push_back(std::this_thread::get_id());
      });
    }
    // Being last in the queue, this job shows that the 20 before it are done. Leaving the block
    // earlier could drop some of them.
    worker.Post([&](std::stop_token) { allDone.set_value(); });
    ASSERT_EQ(allDone.get_future().wait_for(10s), std::future_status::ready);
  }
  std::vector<int> expected(20);
  for (int i = 0; i < 20; ++i) expected[i] = i;
  EXPECT_EQ(ran, expected);
  for (const auto id : threads) EXPECT_NE(id, std::this_thread::get_id());
}

TEST(SerialWorkerTest, AThrowingJobIsLoggedAndTheNextStillRuns) {
  LogCapture capture;
  std::promise<void> nextRan;
  // Declared after what its jobs use, so it is destroyed before them.
  SerialWorker worker;
  worker.Post([](std::stop_token) { throw std::runtime_error("disk on fire"); });
  worker.Post([&](std::stop_token) { nextRan.set_value(); });
  ASSERT_EQ(nextRan.get_future().wait_for(10s), std::future_status::ready);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "disk on fire"));
}

TEST(SerialWorkerTest, DestructionStopsTheRunningJobAndDropsTheQueuedOnes) {
  std::promise<void> started;
  std::atomic<bool> sawStop = false;
  std::atomic<bool> queuedRan = false;
  {
    SerialWorker worker;
    worker.Post([&](std::stop_token stop) {
      started.set_value();
      // Without the stop request this job would outlive the test's deadline.
      const auto deadline = std::chrono::steady_clock::now() + 10s;
      while (!stop.stop_requested() && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(1ms);
      sawStop = stop.stop_requested();
    });
    worker.Post([&](std::stop_token) { queuedRan = true; });
    // The first job must be running before the worker ends; still queued, it would be dropped and
    // sawStop would stay false.
    started.get_future().wait();
  }
  EXPECT_TRUE(sawStop);
  EXPECT_FALSE(queuedRan);
}

}  // namespace
}  // namespace engine
