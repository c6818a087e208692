#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/audio/audio_clip.h"

// Building blocks of the synthesised clips. Times are in seconds, frequencies in Hz, levels 0..1.
namespace engine::synth {

constexpr float kSampleSeconds = 1.0f / AudioClip::kSampleRate;

int SampleCount(float seconds);

// Rises over `attack`, falls over `decay` to `sustain`, holds, then falls to exactly 0 over the
// last `release` seconds of the note, so notes never end on a step.
struct Adsr {
  float attack;
  float decay;
  float sustain;
  float release;

  float Level(float t, float noteSeconds) const;
};

// A pluck: instant rise, then e^(-t / tau) faded to exactly 0 at the note's end.
float Pluck(float t, float tau, float noteSeconds);

// Frequency of a note `semitones` above `hz`.
float Transpose(float hz, float semitones);

// Phase accumulator, so that a frequency can glide without jumps in the wave.
class Oscillator {
 public:
  // Advances one sample at `hz`; returns the phase in cycles, 0..1.
  float Step(float hz);

 private:
  double phase_ = 0;
};

float Sine(float cycles);
// Harmonics 1..n of one phase, weighted by `amplitudes`: a band-limited tone colour.
float Harmonics(float cycles, std::span<const float> amplitudes);

// Deterministic white noise in -1..1; it never touches the game's seeded Random.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
  float Next();

 private:
  std::uint32_t state_;
};

// One-pole filters; the cutoff may move while running.
class LowPass {
 public:
  explicit LowPass(float cutoffHz) { SetCutoff(cutoffHz); }
  void SetCutoff(float cutoffHz);
  float Process(float x);

 private:
  float coefficient_ = 0;
  float state_ = 0;
};

class HighPass {
 public:
  explicit HighPass(float cutoffHz) : low_(cutoffHz) {}
  float Process(float x) { return x - low_.Process(x); }

 private:
  LowPass low_;
};

// Adds `voice(t)` for t in [0, seconds) into `out` from `startSeconds` on; `out` grows as needed.
template <class Voice>
void Render(std::vector<float>& out, float startSeconds, float seconds, Voice&& voice) {
  const int first = SampleCount(startSeconds);
  const int count = SampleCount(seconds);
  if (out.size() < static_cast<std::size_t>(first + count)) out.resize(static_cast<std::size_t>(first + count));
  for (int i = 0; i < count; ++i) out[static_cast<std::size_t>(first + i)] += voice(static_cast<float>(i) * kSampleSeconds);
}

// Scales the loudest sample to `peak` and fades the first and last millisecond, so every clip
// starts and ends at 0 whatever its voices did.
std::vector<float> Finish(std::vector<float> samples, float peak);

}  // namespace engine::synth
