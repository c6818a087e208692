#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/configuration.h"

namespace tt {

// The clips of each sound, by sound index; a sound plays one of its clips at random. Clips
// are synthesised, so they are named here and made by the audio code.
class AudioConfiguration : public TuningAsset<AudioConfiguration> {
 public:
  static constexpr std::string_view kFileName = "AudioConfiguration.json";
  static constexpr int kSoundArrays = 20;
  using ClipsArrays = std::array<std::vector<std::string>, kSoundArrays>;

  AudioConfiguration() = default;
  explicit AudioConfiguration(ClipsArrays clipsArrays) : _clipsArrays(std::move(clipsArrays)) {}

  // Nothing for an index outside 0..19; a sound without clips gives an empty list.
  std::optional<std::span<const std::string>> GetSoundArray(int soundIndex) const;

  // Reads "_clipsArray_0" to "_clipsArray_19", all required.
  static AudioConfiguration Parse(const JsonField& root);

 private:
  ClipsArrays _clipsArrays;
};

}  // namespace tt
