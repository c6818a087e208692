#pragma once

#include <cstdint>
#include <filesystem>

namespace engine {
class Renderer;
}  // namespace engine

namespace tt {

// --record: the window as numbered PNG pictures, folder/frame_000001.png and on, one for every
// `every`th frame. Pictures already in the folder under the same names are replaced.
class FrameRecorder {
 public:
  // Throws std::runtime_error naming the folder when it cannot be made or written into.
  FrameRecorder(std::filesystem::path folder, int every);

  // After a frame has been drawn. A picture that cannot be read or written is logged and ends the
  // recording, so a full disk costs one line, not one per frame.
  void AfterFrame(engine::Renderer& renderer, std::int64_t frame);
  // Logs how many pictures were saved, and where.
  void Finish() const;

 private:
  std::filesystem::path folder_;
  int every_;
  int saved_ = 0;
  bool failed_ = false;
};

}  // namespace tt
