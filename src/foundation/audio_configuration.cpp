/*
 * Reads the numbered clip lists into a fixed array and hands them out by sound index.
 */
#include "foundation/audio_configuration.h"

#include "foundation/json_field.h"

namespace tt {

std::optional<std::span<const std::string>> AudioConfiguration::GetSoundArray(int soundIndex) const {
  if (soundIndex < 0 || soundIndex >= kSoundArrays) return std::nullopt;
  // The span views this object's own list, so it must not outlive the configuration or a
  // replacement of the shared copy.
  return std::span<const std::string>(_clipsArrays[static_cast<std::size_t>(soundIndex)]);
}

AudioConfiguration AudioConfiguration::Parse(const JsonField& root) {
  ClipsArrays clips;
  for (std::size_t i = 0; i < clips.size(); ++i) {
    clips[i] = root["_clipsArray_" + std::to_string(i)].List<std::string>();
  }
  return AudioConfiguration(std::move(clips));
}

}  // namespace tt
