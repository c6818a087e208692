/*
 * Checks the queue that carries actions from other threads to the one that drains it. Post only
 * stores an action; Drain runs the stored ones in order on the calling thread. The tests cover
 * posting during a drain, posting from eight threads at once and actions that throw.
 */
#include "platform/core/main_thread_queue.h"

#include <stdexcept>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/log_capture.h"

namespace engine {
namespace {

TEST(MainThreadQueueTest, RunsActionsInPostingOrderOnce) {
  MainThreadQueue queue;
  std::vector<int> ran;
  for (int i = 0; i < 5; ++i) queue.Post([&ran, i] { ran.push_back(i); });
  EXPECT_TRUE(ran.empty());
  queue.Drain();
  EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 3, 4}));
  queue.Drain();
  EXPECT_EQ(ran.size(), 5u);
}

TEST(MainThreadQueueTest, PostsFromManyThreadsAllArriveInEachThreadsOrder) {
  constexpr int kThreads = 8;
  constexpr int kPostsEach = 500;
  MainThreadQueue queue;
  // One list per worker, filled only by the actions that Drain runs on this thread, so it needs no
  // lock.
  std::vector<std::vector<int>> seen(kThreads);
  {
    std::vector<std::jthread> workers;
    for (int t = 0; t < kThreads; ++t) {
      workers.emplace_back([&queue, &seen, t] {
        for (int i = 0; i < kPostsEach; ++i) queue.Post([&seen, t, i] { seen[t].push_back(i); });
      });
    }
    // Draining while the workers post must neither lose nor repeat anything.
    for (int i = 0; i < 100; ++i) queue.Drain();
  }
  // The jthreads joined at the end of the block, so this drain catches whatever was posted too
  // late for the loop.
  queue.Drain();
  for (int t = 0; t < kThreads; ++t) {
    ASSERT_EQ(seen[t].size(), static_cast<std::size_t>(kPostsEach)) << "thread " << t;
    for (int i = 0; i < kPostsEach; ++i) ASSERT_EQ(seen[t][i], i) << "thread " << t;
  }
}

TEST(MainThreadQueueTest, ActionPostedWhileDrainingWaitsForTheNextDrain) {
  MainThreadQueue queue;
  std::vector<int> ran;
  queue.Post([&] {
    ran.push_back(1);
    queue.Post([&] { ran.push_back(2); });
  });
  queue.Drain();
  EXPECT_EQ(ran, (std::vector<int>{1}));
  queue.Drain();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(MainThreadQueueTest, ThrowingActionIsLoggedAndTheRestStillRun) {
  MainThreadQueue queue;
  std::vector<int> ran;
  queue.Post([&] { ran.push_back(1); });
  queue.Post([] { throw std::runtime_error("purchase callback broke"); });
  // Not a std::exception, so a handler for that type alone would let it through.
  queue.Post([] { throw 42; });
  queue.Post([&] { ran.push_back(2); });
  LogCapture capture;
  queue.Drain();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "purchase callback broke"));
  // One line for each of the two actions that threw.
  EXPECT_EQ(capture.Lines().size(), 2u);
}

}  // namespace
}  // namespace engine
