#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace engine {

// Every clip the game names in its audio tuning asset, synthesised when the library is made
// (about 30 ms of work). Clips are shared, so a playing sound keeps its samples.
class ClipLibrary {
 public:
  ClipLibrary();

  // The process's library, made on first use; clips never change, so every world shares it.
  static const ClipLibrary& Shared();

  // Null for a name the library does not make.
  std::shared_ptr<const AudioClip> Find(std::string_view name) const;
  const std::vector<std::shared_ptr<const AudioClip>>& all() const { return clips_; }

 private:
  std::vector<std::shared_ptr<const AudioClip>> clips_;
};

}  // namespace engine
