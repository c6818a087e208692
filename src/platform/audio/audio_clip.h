/*
 * Holds a name and its samples and gives read-only access to both.
 */
#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// A sound in memory: mono samples in -1..1 at kSampleRate.
class AudioClip {
 public:
  static constexpr int kSampleRate = 44100;

  AudioClip(std::string name, std::vector<float> samples) : name_(std::move(name)), samples_(std::move(samples)) {}

  const std::string& name() const { return name_; }
  std::span<const float> samples() const { return samples_; }
  // The cast avoids integer division: 22050 samples give 0.5 s, where whole numbers would give 0.
  float lengthSeconds() const { return static_cast<float>(samples_.size()) / kSampleRate; }

 private:
  std::string name_;
  std::vector<float> samples_;
};

}  // namespace engine
