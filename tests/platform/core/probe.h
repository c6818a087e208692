/*
 * Turns lifecycle calls into text: the callbacks of a Probe append an entry to a vector the test
 * owns, so the order of calls across several probes can be checked as one list of strings.
 * StepFrames drives the world that makes those calls.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/world.h"

namespace engine::testing {

// Records every lifecycle call it receives, as "<label>.<callback>", into a shared journal.
class Probe : public Component {
 public:
  Probe(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }
  void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
  void OnApplicationQuit() override { Note("Quit"); }

 private:
  void Note(const char* callback) { journal_.push_back(label_ + "." + callback); }

  // Held by reference, so the vector must outlive every call the probe can get, OnDestroy during
  // the world's teardown included.
  std::vector<std::string>& journal_;
  std::string label_;
};

constexpr float kFrame = 1.0f / 60.0f;

inline void StepFrames(World& world, int frames) {
  for (int i = 0; i < frames; ++i) world.Step(kFrame);
}

}  // namespace engine::testing
