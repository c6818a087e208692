/*
 * Pins down how an event treats its listeners during a call: they run in the order added, a
 * removal counts at once, an addition waits for the next call, and an exception from one is logged
 * without stopping the rest.
 */
#include "platform/services/event_list.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/log/log_capture.h"

namespace engine {
namespace {

TEST(EventListTest, CallsListenersInTheOrderAddedUntilRemoved) {
  EventList<const std::string&> event("OnRewardedHidden");
  std::vector<std::string> calls;
  const ListenerId first = event.Add([&](const std::string& unit) { calls.push_back("first " + unit); });
  event.Add([&](const std::string& unit) { calls.push_back("second " + unit); });
  event.Invoke("a");
  event.Remove(first);
  event.Invoke("b");
  EXPECT_EQ(calls, (std::vector<std::string>{"first a", "second a", "second b"}));
}

TEST(EventListTest, ChangesMadeByAListenerApplyFromTheNextCall) {
  EventList<> event("OnInitialized");
  std::vector<std::string> calls;
  // Declared before the first listener because that listener captures it by reference; it gets its
  // value before the first Invoke.
  ListenerId later;
  event.Add([&] {
    calls.push_back("once");
    event.Remove(later);
    event.Add([&] { calls.push_back("added"); });
  });
  later = event.Add([&] { calls.push_back("removed before its turn"); });
  event.Invoke();
  event.Invoke();
  // The first Invoke gives only "once". The second gives "once" and the "added" from the first
  // round, removes an id that is already gone, and adds another listener that is not reached.
  EXPECT_EQ(calls, (std::vector<std::string>{"once", "once", "added"}));
}

TEST(EventListTest, AThrowingListenerIsLoggedAndTheOthersStillRun) {
  EventList<int> event("OnRewardReceived");
  int after = 0;
  event.Add([](int) { throw std::runtime_error("reward screen missing"); });
  event.Add([&](int value) { after = value; });
  LogCapture capture;
  event.Invoke(7);
  EXPECT_EQ(after, 7);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "OnRewardReceived failed: reward screen missing"));
}

}  // namespace
}  // namespace engine
