/*
 * Supplies the envelopes, generators, filters and final pass from which clips are made. Envelopes
 * and waveforms depend only on their arguments, while Oscillator, Noise and the filters carry
 * state from one sample to the next, so they must be called once per sample and in order.
 */
#include "platform/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {

int SampleCount(float seconds) { return static_cast<int>(std::lround(seconds * AudioClip::kSampleRate)); }

float Adsr::Level(float t, float noteSeconds) const {
  // With negative times gone, a zero attack or decay never enters its branch below, so neither
  // divides by zero.
  if (t < 0 || t >= noteSeconds) return 0;
  float level = sustain;
  if (t < attack) {
    level = t / attack;
  } else if (t < attack + decay) {
    level = 1 - (1 - sustain) * (t - attack) / decay;
  }
  const float left = noteSeconds - t;
  // The release scales whatever level has been reached, so a note too short for its earlier stages
  // still ends at 0.
  return left < release ? level * left / release : level;
}

float Pluck(float t, float tau, float noteSeconds) {
  if (t < 0 || t >= noteSeconds) return 0;
  const float end = std::exp(-noteSeconds / tau);
  // Subtracting the end value and rescaling gives exactly 1 at t = 0 and 0 at the note's end.
  return (std::exp(-t / tau) - end) / (1 - end);
}

float Transpose(float hz, float semitones) { return hz * std::exp2(semitones / 12); }

float Oscillator::Step(float hz) {
  phase_ += static_cast<double>(hz) * kSampleSeconds;
  // Keeping only the fraction stops precision fading as the phase grows.
  phase_ -= std::floor(phase_);
  return static_cast<float>(phase_);
}

float Sine(float cycles) { return std::sin(2 * std::numbers::pi_v<float> * cycles); }

// sin((k + 1) x) = 2 cos(x) sin(k x) - sin((k - 1) x): two trigonometric calls for any count.
float Harmonics(float cycles, std::span<const float> amplitudes) {
  const float x = 2 * std::numbers::pi_v<float> * cycles;
  const float twoCos = 2 * std::cos(x);
  float previous = 0;
  float current = std::sin(x);
  float sum = 0;
  for (float amplitude : amplitudes) {
    sum += amplitude * current;
    const float next = twoCos * current - previous;
    previous = current;
    current = next;
  }
  return sum;
}

float Noise::Next() {
  // These shifts never turn a non-zero state into 0, where it would stick; hence the constructor's
  // replacement of seed 0.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_) / 2147483648.0f - 1;
}

void LowPass::SetCutoff(float cutoffHz) {
  coefficient_ = 1 - std::exp(-2 * std::numbers::pi_v<float> * cutoffHz * kSampleSeconds);
}

float LowPass::Process(float x) {
  state_ += coefficient_ * (x - state_);
  return state_;
}

std::vector<float> Finish(std::vector<float> samples, float peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  // A silent clip is left alone, as scaling would divide by zero.
  if (loudest > 0) {
    for (float& s : samples) s *= peak / loudest;
  }
  // At most half the clip, so the two fades never overlap.
  const std::size_t fade = std::min(samples.size() / 2, static_cast<std::size_t>(SampleCount(0.001f)));
  for (std::size_t i = 0; i < fade; ++i) {
    const float gain = static_cast<float>(i) / static_cast<float>(fade);
    samples[i] *= gain;
    samples[samples.size() - 1 - i] *= gain;
  }
  return samples;
}

}  // namespace engine::synth
