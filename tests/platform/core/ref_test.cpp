/*
 * Checks what happens when a component follows a handle that was never set or whose target has
 * been destroyed. A Reader follows its handle in Update, which the world runs inside StepFrames,
 * and the test then looks at the log and at a second Counter to see that the frame went on without
 * it.
 */
#include "platform/core/ref.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/probe.h"
#include "platform/log/log_capture.h"

namespace engine {
namespace {

using testing::StepFrames;

struct Counter : Component {
  int updates = 0;
  void Update() override { ++updates; }
};

// Reads its target every frame, as game code does with the handles it keeps.
struct Reader : Component {
  enum class Through { Arrow, Star };
  Ref<Counter> target;
  PartRef<Counter> part;
  bool usePart = false;
  Through through = Through::Arrow;
  int seen = 0;
  void Update() override {
    if (usePart) {
      seen = part->updates;
    } else {
      seen = through == Through::Arrow ? target->updates : (*target).updates;
    }
  }
};

TEST(Ref, DereferencingADeadHandleIsLoggedWithObjectAndCallbackAndTheNextCallbackRuns) {
  struct Case {
    const char* name;
    bool null;
    bool usePart;
    Reader::Through through;
    const char* message;
  };
  const std::string type = "engine::(anonymous namespace)::Counter";
  for (const Case& c : {Case{"null through ->", true, false, Reader::Through::Arrow, "a null Ref<"},
                        Case{"gone through *", false, false, Reader::Through::Star, "a Ref<"},
                        Case{"gone part", false, true, Reader::Through::Arrow, "a PartRef<"}}) {
    // A new world and log for each case, so a message left by one case cannot satisfy the next.
    World world;
    LogCapture log;
    Counter& target = world.CreateGameObject("target").AddComponent<Counter>();
    Reader& reader = world.CreateGameObject("reader").AddComponent<Reader>();
    reader.usePart = c.usePart;
    reader.through = c.through;
    if (!c.null) {
      reader.target = target;
      reader.part = target;
    }
    Counter& after = world.CreateGameObject("after").AddComponent<Counter>();
    StepFrames(world, 1);
    if (!c.null) {
      // Reading 1 in the first frame shows that the handle worked before its target is destroyed,
      // and that the target's Update ran ahead of the reader's.
      ASSERT_EQ(reader.seen, 1) << c.name;
      world.DestroyImmediate(target.gameObject());
    }

    StepFrames(world, 2);
    // One frame above and two here make 3; a failing reader that cut its frame short would leave
    // the count lower.
    EXPECT_EQ(after.updates, 3) << c.name;
    // The message in the case ends with an open bracket, closed here after the type: "gone part"
    // gives "Dereferenced a PartRef<engine::(anonymous namespace)::Counter> whose object is gone".
    const std::string expected = std::string("Exception in Update of reader (engine::(anonymous namespace)::Reader): ") +
                                 "Dereferenced " + c.message + type + ">" + (c.null ? "" : " whose object is gone");
    EXPECT_TRUE(log.Contains(LogLevel::Error, expected)) << c.name << "\nexpected: " << expected;
    // Looking never throws.
    EXPECT_EQ(reader.target.Get(), nullptr) << c.name;
    EXPECT_FALSE(reader.target) << c.name;
    EXPECT_FALSE(reader.part) << c.name;
  }
}

}  // namespace
}  // namespace engine
