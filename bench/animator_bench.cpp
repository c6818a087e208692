// One frame of an army of animated figures: each animator poses 6 bones from a clip of 13 keys a
// bone, and is asked again for the state it plays, as a resting soldier is every frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/animator.h"
#include "platform/core/world.h"
#include "platform/math/rotation.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kKeys = 13;
// Slash-separated paths that start below the figure, so they have to match the object names and
// parents built in BM_FrameOfAnimators.
const char* const kBones[] = {"Rig", "Rig/LegL", "Rig/LegR", "Rig/Chest", "Rig/Chest/ArmL", "Rig/Chest/ArmR"};

std::shared_ptr<const engine::AnimationClip> MakeClip() {
  engine::AnimationClip clip{"Run", 0.5f, true, {}};
  for (const char* bone : kBones) {
    engine::BoneTrack track{bone, {}, {}};
    for (int k = 0; k < kKeys; ++k) {
      // Dividing by kKeys - 1 puts the last key exactly on the clip's end: with length 0.5, key 3
      // falls at 0.125 and key 12 at 0.5.
      const float t = clip.length * static_cast<float>(k) / (kKeys - 1);
      // The angles cycle through 0, 30, 60 and 90 degrees. Key 12 is back at 0 like key 0, so the
      // looping clip has no jump at its seam.
      track.rotations.push_back({t, engine::AngleAxis(30.0f * static_cast<float>(k % 4), {1, 0, 0})});
    }
    clip.tracks.push_back(std::move(track));
  }
  // Track 0 is "Rig", the first of kBones, and the one bone that also moves. Its last position
  // equals its first, again for the loop.
  clip.tracks[0].positions = {{0, {0, 0.2f, 0}}, {0.25f, {0, 0.22f, 0}}, {0.5f, {0, 0.2f, 0}}};
  return std::make_shared<const engine::AnimationClip>(std::move(clip));
}

void BM_FrameOfAnimators(benchmark::State& state) {
  engine::World world;
  const auto clip = MakeClip();
  std::vector<engine::Animator*> animators;
  for (int i = 0; i < state.range(0); ++i) {
    engine::GameObject& figure = world.CreateGameObject("figure");
    engine::Transform& rig = world.CreateGameObject("Rig", &figure.transform()).transform();
    world.CreateGameObject("LegL", &rig);
    world.CreateGameObject("LegR", &rig);
    engine::Transform& chest = world.CreateGameObject("Chest", &rig).transform();
    world.CreateGameObject("ArmL", &chest);
    world.CreateGameObject("ArmR", &chest);
    engine::Animator& animator = figure.AddComponent<engine::Animator>();
    animator.AddClip(clip);
    animators.push_back(&animator);
  }
  // One untimed step keeps first-frame work out of the figures.
  world.Step(kFrame);
  for (auto _ : state) {
    for (engine::Animator* animator : animators) animator->Play("Run");
    world.Step(kFrame);
  }
  // A rate inverted is seconds per animator per frame: 1000 animators in a 2 ms frame give 2
  // microseconds.
  state.counters["per_animator"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOfAnimators)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
