/*
 * Feeds the dynamic resolution component made-up frame rates and checks how it moves the
 * renderer's scale. Build() creates the component with its debug canvas, and Run() steps the world
 * through stretches of even frame rate while noting each change of scale and its time. The
 * parameterised test compares those changes, their spacing and the log with a table row; the
 * remaining tests cover the debug text and the starting scale.
 */
#include "presentation/kz_dynamic_resolution.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/world.h"
#include "platform/log/format.h"
#include "platform/log/log_capture.h"
#include "platform/render/renderer.h"
#include "platform/ui/canvas.h"
#include "platform/tween/case_name.h"
#include "platform/ui/text.h"

namespace tt {
namespace {

// `seconds` of real time at `fps` frames per second.
struct Stretch {
  double seconds;
  double fps;
};

struct ScaleCase {
  const char* name;
  std::vector<Stretch> frames;
  // A low average starting from 1.0 gives 0.9, 0.8, 0.7, 0.6, 0.5 and then nothing more, since 0.5
  // is the floor. Starting from 0.55 it gives the single entry 0.5.
  std::vector<float> scales;  // every change of the renderer's scale, in order
  float startScale = 1;
  // At 2, a frame of 1/40 s moves the game by 0.05 s, which would look like 20 frames per second
  // to a component that measured game time.
  float timeScale = 1;          // the game's clock against real time
  // A lower bound on the time of the first change, checked only when there was one.
  double firstChangeAfter = 0;  // real seconds
};

void PrintTo(const ScaleCase& row, std::ostream* out) { *out << row.name; }

class DynamicResolution : public ::testing::Test {
 protected:
  KZ_DynamicResolution& Build(bool showDebugUI, float startScale = 1) {
    engine::GameObject& object = world.CreateGameObject("DynamicResolution");
    // The object stays inactive until the fields and references below are set, so the component is
    // first activated with the test's values and not its defaults.
    object.SetActive(false);
    engine::GameObject& canvas = world.CreateGameObject("DebugCanvas", &object.transform());
    canvas.AddComponent<engine::Canvas>();
    text = &world.CreateGameObject("DebugText", &canvas.transform()).AddComponent<engine::Text>();
    KZ_DynamicResolution& resolution = object.AddComponent<KZ_DynamicResolution>();
    resolution.ShowDebugUI = showDebugUI;
    resolution.CurrentRenderScale = startScale;
    resolution.CanvasGO = canvas;
    resolution.DebugText = *text;
    object.SetActive(true);
    debugCanvas = &canvas;
    return resolution;
  }

  // Steps through the stretches, noting each change of the renderer's scale and when it came.
  void Run(const std::vector<Stretch>& stretches) {
    for (const Stretch& stretch : stretches) {
      const double end = world.time().realtimeSinceStartup() + stretch.seconds;
      // The small margin keeps rounding in the summed frame times from adding one more frame at
      // the end of a stretch.
      while (world.time().realtimeSinceStartup() + 1e-9 < end) {
        world.Step(static_cast<float>(1 / stretch.fps));
        // Compared once per frame, so a change is dated to the end of the frame that made it.
        if (renderer.renderScale() != lastScale) {
          lastScale = renderer.renderScale();
          changes.push_back({lastScale, world.time().realtimeSinceStartup()});
        }
      }
    }
  }

  struct Change {
    float scale;
    double at;
  };

  engine::World world;
  // Must stay below world, because members are initialised in declaration order and this reference
  // is taken from it.
  engine::Renderer& renderer = world.system<engine::Renderer>();
  engine::GameObject* debugCanvas = nullptr;
  engine::Text* text = nullptr;
  float lastScale = 1;
  std::vector<Change> changes;
};

class DynamicResolutionScale : public DynamicResolution, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(DynamicResolutionScale, StepsTheRendererOncePerDelayWhileTheAverageIsOutOfBounds) {
  const ScaleCase& row = GetParam();
  engine::LogCapture log;
  world.time().SetTimeScale(row.timeScale);
  KZ_DynamicResolution& resolution = Build(false, row.startScale);
  // The fixture assumes a scale of 1. Without this line a case starting at 0.8 would record the
  // component's own starting value as a change.
  lastScale = row.startScale;
  Run(row.frames);

  std::vector<float> scales;
  for (const Change& change : changes) scales.push_back(change.scale);
  EXPECT_EQ(scales, row.scales);
  EXPECT_FLOAT_EQ(resolution.CurrentRenderScale, row.scales.empty() ? row.startScale : row.scales.back());
  if (!changes.empty()) {
    EXPECT_GT(changes.front().at, row.firstChangeAfter);
  }
  // Neighbouring changes must be at least one delay apart. The extra 0.1 s leaves room for a
  // change that has to wait for a frame to end, which takes 0.05 s at 20 frames per second.
  for (size_t i = 1; i < changes.size(); ++i) {
    const double gap = changes[i].at - changes[i - 1].at;
    EXPECT_GE(gap, resolution.UpdateDelay) << "change " << i;
    EXPECT_LT(gap, resolution.UpdateDelay + 0.1) << "change " << i;
  }

  std::vector<std::string> logged;
  for (const engine::LogLine& line : log.Lines()) {
    // Other log lines are ignored, but there must be exactly one line with this prefix per change,
    // in the same order.
    if (line.text.starts_with("New render scale: ")) logged.push_back(line.text);
  }
  std::vector<std::string> expected;
  for (const float scale : row.scales) expected.push_back(engine::Format("New render scale: {0}", scale));
  EXPECT_EQ(logged, expected);
}

// A first half second a little faster than the next makes the first drop, which starts averaging.
// An average of 29 or 49 is a rate of 29.5 or 49.5 frames per second after two seconds at an
// even rate that keeps the average on the same side of the limit.
INSTANTIATE_TEST_SUITE_P(
    FrameRates, DynamicResolutionScale,
    ::testing::Values(
        ScaleCase{"Steady60", {{20, 60}}, {}},
        ScaleCase{"Steady20NeverStartsAveraging", {{10, 20}}, {}},
        ScaleCase{"Average20StepsDownToTheFloor", {{0.5, 24}, {8, 20}}, {0.9f, 0.8f, 0.7f, 0.6f, 0.5f}},
        ScaleCase{"AveragingStartsAtTheFirstDrop", {{4, 20}, {0.5, 18}, {0.8, 20}}, {0.9f}, 1, 1, 4},
        ScaleCase{"StepBelowTheFloorIsClamped", {{0.5, 24}, {3, 20}}, {0.5f}, 0.55f},
        ScaleCase{"AverageBelow29Lowers", {{0.5, 32}, {1.5, 28}, {0.7, 28.5}}, {0.9f, 0.8f}},
        ScaleCase{"Average29Keeps", {{0.5, 32}, {1.5, 30}, {8, 29.5}}, {}},
        ScaleCase{"Average49Keeps", {{0.5, 52}, {1.5, 48}, {8, 49.5}}, {}, 0.8f},
        ScaleCase{"AverageAbove49Raises", {{0.5, 54}, {1.5, 52}, {0.7, 51}}, {0.9f, 1.0f}, 0.8f},
        ScaleCase{"Average60RaisesToTheTop", {{0.5, 70}, {5, 60}}, {0.7f, 0.8f, 0.9f, 1.0f}, 0.6f},
        // A held speed-up doubles the game's clock, not the frames drawn per second.
        ScaleCase{"GameClockTwiceAsFast", {{0.5, 44}, {8, 40}}, {}, 1, 2}),
    engine::testing::CaseName());

TEST_F(DynamicResolution, TheDebugTextShowsTheAverageAndTheScale) {
  KZ_DynamicResolution& resolution = Build(true);
  EXPECT_TRUE(debugCanvas->activeSelf());
  // The fall from 24 to 20 starts the averaging, and the 1.1 s in total leave time for one step
  // only, from 1.0 to 0.9.
  Run({{0.5, 24}, {0.6, 20}});
  EXPECT_EQ(resolution.currentAvgFps(), 20);
  EXPECT_EQ(text->text(), "CurrentFPS: 20.00\nCurrentScale: 0.90");
}

TEST_F(DynamicResolution, WithoutTheDebugUiItsCanvasIsOffAndTheTextLeftAlone) {
  Build(false);
  EXPECT_FALSE(debugCanvas->activeSelf());
  // The same frame rates write the debug text in the test above, so here only the switched-off
  // debug UI can keep it unwritten.
  Run({{0.5, 24}, {0.6, 20}});
  EXPECT_EQ(text->text(), "");
}

TEST_F(DynamicResolution, DebugTextWaitsForAveragingToStart) {
  Build(true);
  // An even 60 has no drop to start the averaging, however long it runs.
  Run({{3, 60}});
  EXPECT_EQ(text->text(), "");
}

TEST_F(DynamicResolution, TheRendererStartsAtTheScaleTheComponentBelieves) {
  // Renderer and component start out disagreeing, 0.5 against 0.8, and the component's value has
  // to win.
  renderer.SetRenderScale(0.5f);
  Build(false, 0.8f);
  world.Step(1.0f / 60);
  EXPECT_FLOAT_EQ(renderer.renderScale(), 0.8f);
}

}  // namespace
}  // namespace tt
