#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/render/pixel_image.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace tt {

// --record: the window as numbered PNG pictures, folder/frame_000001.png and on, one for every
// `every`th frame. Pictures already in the folder under the same names are replaced. The frame
// loop only reads the window; two worker threads compress and write, and the loop waits only when
// they fall a few pictures behind.
class FrameRecorder {
 public:
  // Throws std::runtime_error naming the folder when it cannot be made or written into.
  FrameRecorder(std::filesystem::path folder, int every);
  FrameRecorder(const FrameRecorder&) = delete;
  FrameRecorder& operator=(const FrameRecorder&) = delete;
  // Finishes the pictures still queued.
  ~FrameRecorder();

  // After a frame has been drawn. A picture that cannot be read or written is logged and ends the
  // recording, so a full disk costs one line, not one per frame.
  void AfterFrame(engine::Renderer& renderer, std::int64_t frame);
  // Writes the pictures still queued and logs how many were saved, and where.
  void Finish();

 private:
  struct Job {
    std::filesystem::path file;
    engine::PixelImage image;
  };
  void Work();
  void Fail(const std::string& reason);

  std::filesystem::path folder_;
  int every_;
  int taken_ = 0;
  std::atomic<int> saved_ = 0;
  std::atomic<bool> failed_ = false;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> queue_;
  bool closing_ = false;
  std::vector<std::thread> workers_;
};

}  // namespace tt
