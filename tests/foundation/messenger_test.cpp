/*
 * Checks how the messenger adds, removes and calls listeners: their order, duplicates, changes
 * made while a broadcast runs, errors, and handlers that return results. Probes write each call
 * into one shared log, and a test compares that log with the exact sequence it expects. Listeners
 * live in a table shared by the whole process, so the fixture clears it after each test. A probe's
 * Hook lets a test add, remove or broadcast from inside a running listener.
 */
#include "foundation/messenger.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/messenger_exceptions.h"
#include "foundation/messenger_internal.h"
#include "foundation/messenger_mode.h"
#include "foundation/messenger_probe.h"

namespace tt::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StrEq;
using testing::ThrowsMessage;

// Only a handler that can be named again for removal, and that takes the event's payload, is a listener.
template <class Handler>
concept IntFunctionListener = requires(Handler handler) { Messenger<int>::AddListener(kEvent, handler); };
// The same check for a receiver with a method; a mismatch makes the concept false instead of
// breaking the build.
template <class Method>
concept IntMethodListener = requires(Probe* probe, Method method) { Messenger<int>::AddListener(kEvent, probe, method); };
static_assert(IntFunctionListener<void (*)(int)>);
// Refused although such a lambda converts to void (*)(int): a second, identical looking lambda has
// another type and could not name the first for removal.
static_assert(!IntFunctionListener<decltype([](int) {})>);
static_assert(IntMethodListener<void (Probe::*)(int)>);
// The payload has to fit at compile time, before the event's current listeners come into play.
static_assert(!IntMethodListener<void (Probe::*)()>);

class MessengerTest : public testing::Test {
 protected:
  // The probes are destroyed with the fixture, so no entry pointing at them may reach the next
  // test.
  void TearDown() override { MessengerInternal::Cleanup(); }

  std::vector<std::string> _log;
  Probe _first{"first", _log};
  Probe _second{"second", _log};
};

TEST_F(MessengerTest, HandsThePayloadOverInBroadcastOrder) {
  Messenger<int, std::string, bool>::AddListener(kEvent, &_first, &Probe::OnThree);
  Messenger<int, std::string, bool>::Broadcast(kEvent, 3, "three", true);
  EXPECT_THAT(_log, ElementsAre("first:3,three,true"));
}

// Adding the same receiver and method again is not merged into one entry; each entry earns its own
// call.
TEST_F(MessengerTest, CallsListenersInTheOrderAddedAndDuplicatesEachTime) {
  Messenger<int>::AddListener(kEvent, &_first, &Probe::OnInt);
  Messenger<int>::AddListener(kEvent, &_second, &Probe::OnInt);
  Messenger<int>::AddListener(kEvent, &_first, &Probe::OnInt);
  Messenger<int>::Broadcast(kEvent, 1);
  EXPECT_THAT(_log, ElementsAre("first:1", "second:1", "first:1"));
}

// From first, second, first the removal leaves first, second. Taking the earlier entry instead
// would give second, first, so the order in the log tells the two apart.
TEST_F(MessengerTest, RemovesTheLastOccurrenceOfADuplicate) {
  Messenger<int>::AddListener(kEvent, &_first, &Probe::OnInt);
  Messenger<int>::AddListener(kEvent, &_second, &Probe::OnInt);
  Messenger<int>::AddListener(kEvent, &_first, &Probe::OnInt);
  Messenger<int>::RemoveListener(kEvent, &_first, &Probe::OnInt);
  Messenger<int>::Broadcast(kEvent, 1);
  EXPECT_THAT(_log, ElementsAre("first:1", "second:1"));
}

// Many receivers come and go in any order, as soldiers do, so that removed places pile up and are
// closed up between broadcasts: the rest still run in the order added, and a duplicate still loses
// its last occurrence.
TEST_F(MessengerTest, ListenersLeavingInAnyOrderLeaveTheRestInTheOrderAdded) {
  std::vector<std::unique_ptr<Probe>> probes;
  for (int i = 0; i < 12; ++i) probes.push_back(std::make_unique<Probe>(std::to_string(i), _log));
  for (const auto& probe : probes) Messenger<int>::AddListener(kEvent, probe.get(), &Probe::OnInt);
  // Probe 3 now has three entries: OnInt in its old place, OnInt again at the end, and OnOtherInt
  // after that.
  Messenger<int>::AddListener(kEvent, probes[3].get(), &Probe::OnInt);
  Messenger<int>::AddListener(kEvent, probes[3].get(), &Probe::OnOtherInt);
  // Removing probe 3's OnInt takes the later of its two, so the earlier one keeps its place
  // between 2 and 4. Left are 2, 3, 4, 10 and the OnOtherInt entry of 3, which logs the same text.
  for (int i : {0, 5, 11, 1, 3, 6, 7, 8, 9}) Messenger<int>::RemoveListener(kEvent, probes[static_cast<std::size_t>(i)].get(), &Probe::OnInt);
  Messenger<int>::Broadcast(kEvent, 1);
  EXPECT_THAT(_log, ElementsAre("2:1", "3:1", "4:1", "10:1", "3:1"));

  // Probe 0 comes back at the end, not in its old place. Probe 3 loses its remaining OnInt, and 10
  // goes too, which leaves 2, 4, 3 through OnOtherInt, and 0.
  _log.clear();
  Messenger<int>::AddListener(kEvent, probes[0].get(), &Probe::OnInt);
  Messenger<int>::RemoveListener(kEvent, probes[3].get(), &Probe::OnInt);
  Messenger<int>::RemoveListener(kEvent, probes[10].get(), &Probe::OnInt);
  Messenger<int>::Broadcast(kEvent, 2);
  EXPECT_THAT(_log, ElementsAre("2:2", "4:2", "3:2", "0:2"));
}

// The second removal fails because the event itself is unknown by then, which shows that its entry
// went with the last listener. The table repeats this for each kind of handler, since each must
// also be recognised again when it is removed.
TEST_F(MessengerTest, ForgetsTheEventWithItsLastListener) {
  struct Handler {
    const char* name;
    void (*add)(Probe&);
    void (*remove)(Probe&);
  };
  const Handler handlers[] = {
      {"method", [](Probe& p) { Messenger<int>::AddListener(kEvent, &p, &Probe::OnInt); },
       [](Probe& p) { Messenger<int>::RemoveListener(kEvent, &p, &Probe::OnInt); }},
      {"const method", [](Probe& p) { Messenger<int>::AddListener(kEvent, &p, &Probe::OnIntConst); },
       [](Probe& p) { Messenger<int>::RemoveListener(kEvent, &p, &Probe::OnIntConst); }},
      {"virtual method", [](Probe& p) { Messenger<int>::AddListener(kEvent, &p, &Probe::OnIntVirtual); },
       [](Probe& p) { Messenger<int>::RemoveListener(kEvent, &p, &Probe::OnIntVirtual); }},
      {"free function", [](Probe&) { Messenger<int>::AddListener(kEvent, &IgnoreInt); },
       [](Probe&) { Messenger<int>::RemoveListener(kEvent, &IgnoreInt); }},
  };
  for (const Handler& handler : handlers) {
    SCOPED_TRACE(handler.name);
    handler.add(_first);
    handler.remove(_first);
    EXPECT_THAT([&] { handler.remove(_first); },
                ThrowsMessage<ListenerException>(StrEq("Attempting to remove listener for type OnStageCompleted but "
                                                       "Messenger doesn't know about this event type.")));
  }
}

// Each lookalike has the right signature but differs in receiver, method or kind. Removing a
// listener that is not held does nothing as long as the event has others; an event without
// listeners makes the same call throw.
TEST_F(MessengerTest, RemovingALookalikeKeepsTheListener) {
  struct Lookalike {
    const char* name;
    void (*remove)(Probe& other, Probe& added);
  };
  const Lookalike lookalikes[] = {
      {"other receiver", [](Probe& other, Probe&) { Messenger<int>::RemoveListener(kEvent, &other, &Probe::OnInt); }},
      {"other method", [](Probe&, Probe& added) { Messenger<int>::RemoveListener(kEvent, &added, &Probe::OnOtherInt); }},
      {"free function", [](Probe&, Probe&) { Messenger<int>::RemoveListener(kEvent, &IgnoreInt); }},
  };
  Messenger<int>::AddListener(kEvent, &_first, &Probe::OnInt);
  for (const Lookalike& lookalike : lookalikes) {
    SCOPED_TRACE(lookalike.name);
    _log.clear();
    EXPECT_NO_THROW(lookalike.remove(_second, _first));
    Messenger<int>::Broadcast(kEvent, 2);
    EXPECT_THAT(_log, ElementsAre("first:2"));
  }
}

// By default a broadcast that nobody hears passes silently, with or without a result handler.
TEST_F(MessengerTest, RequiresAListenerOnlyWhenAsked) {
  EXPECT_NO_THROW(Messenger<int>::Broadcast(kUnknownEvent, 1));
  EXPECT_NO_THROW(Messenger<int>::Broadcast<int>(kUnknownEvent, 1, [](int) {}));

  Messenger<int>::AddListener(kEvent, &_first, &Probe::OnInt);
  Messenger<int>::Broadcast(kEvent, 4, MessengerMode::REQUIRE_LISTENER);
  EXPECT_THAT(_log, ElementsAre("first:4"));
}

// A broadcast walks the listeners as they stood when it began, so second still gets 1 and misses
// only 2. A receiver that is removed in the middle of a broadcast must therefore stay alive until
// that broadcast ends.
TEST_F(MessengerTest, ListenerRemovedDuringABroadcastStillRunsInIt) {
  _first.Hook = [this] { Messenger<int>::RemoveListener(kEvent, &_second, &Probe::OnInt); };
  Messenger<int>::AddListener(kEvent, &_first, &Probe::OnIntThenHook);
  Messenger<int>::AddListener(kEvent, &_second, &Probe::OnInt);

  Messenger<int>::Broadcast(kEvent, 1);
  Messenger<int>::Broadcast(kEvent, 2);
  EXPECT_THAT(_log, ElementsAre("first:1", "second:1", "first:2"));
}

// The mirror case: second joins during 1 and is first called for 2. The hook runs once, so second
// is added a single time.
TEST_F(MessengerTest, ListenerAddedDuringABroadcastWaitsForTheNext) {
  _first.Hook = [this] { Messenger<int>::AddListener(kEvent, &_second, &Probe::OnInt); };
  Messenger<int>::AddListener(kEvent, &_first, &Probe::OnIntThenHook);

  Messenger<int>::Broadcast(kEvent, 1);
  Messenger<int>::Broadcast(kEvent, 2);
  EXPECT_THAT(_log, ElementsAre("first:1", "first:2", "second:2"));
}

// The inner broadcast starts after third has joined and reaches all three with 2. The outer one
// then resumes its own list, which holds first and second, so third never sees 1.
TEST_F(MessengerTest, NestedBroadcastWalksItsOwnCopy) {
  Probe third{"third", _log};
  _first.Hook = [&] {
    Messenger<int>::AddListener(kEvent, &third, &Probe::OnInt);
    Messenger<int>::Broadcast(kEvent, 2);
  };
  Messenger<int>::AddListener(kEvent, &_first, &Probe::OnIntThenHook);
  Messenger<int>::AddListener(kEvent, &_second, &Probe::OnInt);

  Messenger<int>::Broadcast(kEvent, 1);
  EXPECT_THAT(_log, ElementsAre("first:1", "first:2", "second:2", "third:2", "second:1"));
}

// Fail throws without logging and second comes after it, so an empty log shows that second was not
// called.
TEST_F(MessengerTest, ListenerErrorStopsTheBroadcastAndReachesTheBroadcaster) {
  Messenger<int>::AddListener(kEvent, &_first, &Probe::Fail);
  Messenger<int>::AddListener(kEvent, &_second, &Probe::OnInt);
  EXPECT_THROW(Messenger<int>::Broadcast(kEvent, 1), std::logic_error);
  EXPECT_THAT(_log, IsEmpty());
}

// Results are handed over one by one, not collected: 5 doubled arrives as 10 before second is
// called and returns 50.
TEST_F(MessengerTest, DeliversEachResultBeforeTheNextFunctionRuns) {
  Messenger<int>::AddListener(kEvent, &_first, &Probe::Double);
  Messenger<int>::AddListener(kEvent, &_second, &Probe::Tenfold);
  Messenger<int>::Broadcast<int>(kEvent, 5, [this](int result) { _log.push_back("result:" + std::to_string(result)); });
  EXPECT_THAT(_log, ElementsAre("first:5", "result:10", "second:5", "result:50"));
}

// Two events with different signatures are registered, so a cleanup that dropped just one of them
// would fail one of the last two checks.
TEST_F(MessengerTest, CleanupForgetsEveryEvent) {
  Messenger<int>::AddListener(kEvent, &_first, &Probe::OnInt);
  Messenger<>::AddListener(kUnknownEvent, &_first, &Probe::OnEvent);
  Messenger<int>::Broadcast(kEvent, 1);  // the event last looked up is forgotten too
  MessengerInternal::Cleanup();
  EXPECT_THROW(Messenger<int>::Broadcast(kEvent, 1, MessengerMode::REQUIRE_LISTENER), BroadcastException);
  EXPECT_THROW(Messenger<>::Broadcast(kUnknownEvent, MessengerMode::REQUIRE_LISTENER), BroadcastException);
}

}  // namespace
}  // namespace tt::test
