#include "platform/threading/handoff_worker.h"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

namespace engine {
namespace {

using namespace std::chrono_literals;

// A slow job is still running when the owner hands over the next one or stops waiting.
TEST(HandoffWorkerTest, EachHandOverAndWaitFollowsTheJobInHandOffTheOwnersThread) {
  std::atomic<int> finished{0};
  std::thread::id ranOn;
  HandoffWorker worker;
  worker.Post([&] {
    std::this_thread::sleep_for(30ms);
    ranOn = std::this_thread::get_id();
    finished = 1;
  });
  // Not a data race: the hand-over below waits for the first job.
  worker.Post([&] {
    EXPECT_EQ(finished.load(), 1);
    std::this_thread::sleep_for(30ms);
    finished = 2;
  });
  worker.Wait();
  EXPECT_EQ(finished.load(), 2);
  EXPECT_NE(ranOn, std::this_thread::get_id());

  worker.Run([&] { finished = 3; });
  EXPECT_EQ(finished.load(), 3);
}

TEST(HandoffWorkerTest, AFailedJobThrowsOnceToTheOwnerAndTheNextJobStillRuns) {
  HandoffWorker worker;
  worker.Post([] { throw std::runtime_error("no shader"); });
  EXPECT_THROW(worker.Wait(), std::runtime_error);
  EXPECT_NO_THROW(worker.Wait());
  // A failure not yet waited for comes out of the next hand-over instead.
  worker.Post([] { throw std::runtime_error("no shader"); });
  bool ran = false;
  EXPECT_THROW(worker.Post([&] { ran = true; }), std::runtime_error);
  worker.Post([&] { ran = true; });
  worker.Wait();
  EXPECT_TRUE(ran);
}

TEST(HandoffWorkerTest, EndingFinishesTheJobInHand) {
  std::atomic<bool> finished{false};
  {
    HandoffWorker worker;
    worker.Post([&] {
      std::this_thread::sleep_for(30ms);
      finished = true;
    });
  }
  EXPECT_TRUE(finished);
}

}  // namespace
}  // namespace engine
