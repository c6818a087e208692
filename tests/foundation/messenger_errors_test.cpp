/*
 * Runs a table of wrong uses of the messenger and checks the exact exception text of each, and
 * that the failed call alters nothing. The fixture first registers one int listener for kEvent,
 * which fixes that event's signature; a table entry then makes its wrong call with a second probe,
 * the intruder. Both probes write to one log, so a wrongly added or wrongly called listener would
 * show up there. The messenger's table is shared by the whole process and has to be emptied after
 * each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>

#include "foundation/messenger.h"
#include "foundation/messenger_exceptions.h"
#include "foundation/messenger_internal.h"
#include "foundation/messenger_mode.h"
#include "foundation/messenger_probe.h"

namespace tt::test {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

struct FailureCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture; what they need comes in
  // as the intruder.
  void (*act)(Probe& intruder);
  bool fromBroadcast;  // BroadcastException rather than ListenerException
  const char* message;
};

// GoogleTest finds this by argument type and prints the case's name in place of the struct's raw
// bytes.
void PrintTo(const FailureCase& failure, std::ostream* out) { *out << failure.name; }

void IgnoreResult(int) {}

// Signatures are compared with Action<int>, the type of the listener added in SetUp. A handler
// that returns a value counts as Func<int, int> and does not fit, although its payload is the
// same.
const FailureCase kFailures[] = {
    {"AddWithoutPayload", [](Probe& p) { Messenger<>::AddListener(kEvent, &p, &Probe::OnEvent); }, false,
     "Attempting to add listener with inconsistent signature for event type OnStageCompleted. Current listeners "
     "have type Action<int> and listener being added has type Action"},
    {"AddOtherPayloadType", [](Probe& p) { Messenger<float>::AddListener(kEvent, &p, &Probe::OnFloat); }, false,
     "Attempting to add listener with inconsistent signature for event type OnStageCompleted. Current listeners "
     "have type Action<int> and listener being added has type Action<float>"},
    {"AddExtraPayload", [](Probe& p) { Messenger<int, bool>::AddListener(kEvent, &p, &Probe::OnIntBool); }, false,
     "Attempting to add listener with inconsistent signature for event type OnStageCompleted. Current listeners "
     "have type Action<int> and listener being added has type Action<int, bool>"},
    {"AddFunction", [](Probe& p) { Messenger<int>::AddListener(kEvent, &p, &Probe::Tenfold); }, false,
     "Attempting to add listener with inconsistent signature for event type OnStageCompleted. Current listeners "
     "have type Action<int> and listener being added has type Func<int, int>"},
    {"RemoveFromUnknownEvent", [](Probe& p) { Messenger<int>::RemoveListener(kUnknownEvent, &p, &Probe::OnInt); },
     false, "Attempting to remove listener for type RvAdWatched but Messenger doesn't know about this event type."},
    {"RemoveOtherSignature", [](Probe& p) { Messenger<>::RemoveListener(kEvent, &p, &Probe::OnEvent); }, false,
     "Attempting to remove listener with inconsistent signature for event type OnStageCompleted. Current "
     "listeners have type Action<int> and listener being removed has type Action"},
    {"BroadcastWithoutPayload", [](Probe&) { Messenger<>::Broadcast(kEvent); }, true,
     "Broadcasting message OnStageCompleted but listeners have a different signature than the broadcaster."},
    {"BroadcastOtherPayloadType", [](Probe&) { Messenger<float>::Broadcast(kEvent, 1.5F); }, true,
     "Broadcasting message OnStageCompleted but listeners have a different signature than the broadcaster."},
    {"BroadcastForResultsToActions", [](Probe&) { Messenger<int>::Broadcast<int>(kEvent, 1, IgnoreResult); }, true,
     "Broadcasting message OnStageCompleted but listeners have a different signature than the broadcaster."},
    {"RequireListenerOfUnknownEvent",
     [](Probe&) { Messenger<>::Broadcast(kUnknownEvent, MessengerMode::REQUIRE_LISTENER); }, true,
     "Broadcasting message RvAdWatched but no listener found."},
    {"RequireFunctionListenerOfUnknownEvent",
     [](Probe&) {
       Messenger<int>::Broadcast<int>(kUnknownEvent, 1, IgnoreResult, MessengerMode::REQUIRE_LISTENER);
     },
     true, "Broadcasting message RvAdWatched but no listener found."},
};

// kEvent starts with one int listener; every failure must leave it, and only it, in place.
class MessengerFailureTest : public testing::TestWithParam<FailureCase> {
 protected:
  void SetUp() override { Messenger<int>::AddListener(kEvent, &_listener, &Probe::OnInt); }
  // Without this the table would keep a pointer to a probe that is destroyed with the fixture, and
  // the next test would start with a listener too many.
  void TearDown() override { MessengerInternal::Cleanup(); }

  // Declared before the probes because their constructors take its address.
  std::vector<std::string> _log;
  Probe _listener{"listener", _log};
  Probe _intruder{"intruder", _log};
};

TEST_P(MessengerFailureTest, RaisesItsTextAndChangesNothing) {
  const FailureCase& failure = GetParam();
  // ThrowsMessage calls its subject without arguments, so the intruder is bound here.
  const auto act = [&] { failure.act(_intruder); };
  if (failure.fromBroadcast) {
    EXPECT_THAT(act, ThrowsMessage<BroadcastException>(StrEq(failure.message)));
  } else {
    EXPECT_THAT(act, ThrowsMessage<ListenerException>(StrEq(failure.message)));
  }
  // A refused broadcast must fail before it reaches the listener.
  EXPECT_THAT(_log, testing::IsEmpty());

  // Exactly one entry proves both halves: the original listener is still registered, and the
  // intruder was not added beside it.
  Messenger<int>::Broadcast(kEvent, 7);
  EXPECT_THAT(_log, testing::ElementsAre("listener:7"));
  // REQUIRE_LISTENER turns a lack of listeners into an exception, which shows that the failed call
  // did not register anything for kUnknownEvent.
  EXPECT_THROW(Messenger<>::Broadcast(kUnknownEvent, MessengerMode::REQUIRE_LISTENER), BroadcastException);
}

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Messenger, MessengerFailureTest, testing::ValuesIn(kFailures),
                         [](const testing::TestParamInfo<FailureCase>& param) { return param.param.name; });

}  // namespace
}  // namespace tt::test
