/*
 * Turns drawn frames into numbered PNG files while the game runs. AfterFrame reads the window and
 * queues a job; the threads in Work take jobs and write them. One mutex guards the queue and
 * closing_, and one condition variable announces changes to both. A failure on either side sets
 * failed_, after which no new pictures are taken and the workers empty the queue unwritten.
 */
#include "app/frame_recorder.h"

#include <cstdio>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>

#include "platform/log/format.h"
#include "platform/log/log.h"
#include "platform/render/png_file.h"
#include "platform/render/renderer.h"

namespace tt {
namespace {

constexpr int kWorkers = 2;
// Four queued, one with each worker and one waiting to be queued make at most seven pictures in
// memory, about 14 MB at that size.
constexpr size_t kMostQueued = 4;  // pictures of the window: about 2 MB each at 540 x 960

std::filesystem::path FrameFile(const std::filesystem::path& folder, int number) {
  char name[32];
  std::snprintf(name, sizeof name, "frame_%06d.png", number);
  return folder / name;
}

[[noreturn]] void Refuse(const std::filesystem::path& folder, const std::string& reason) {
  throw std::runtime_error(engine::Format("Cannot record into {0}: {1}", folder.string(), reason));
}

}  // namespace

FrameRecorder::FrameRecorder(std::filesystem::path folder, int every) : folder_(std::move(folder)), every_(every) {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) Refuse(folder_, error.message());
  if (!std::filesystem::is_directory(folder_)) Refuse(folder_, "it is not a folder");
  // Found out now rather than at the first picture, after the game has started.
  const std::filesystem::path probe = folder_ / ".write_check";
  if (!std::ofstream(probe)) Refuse(folder_, "the folder is not writable");
  std::filesystem::remove(probe, error);
  // Started last: a constructor that threw with threads running would end the program.
  for (int i = 0; i < kWorkers; ++i) workers_.emplace_back([this] { Work(); });
}

FrameRecorder::~FrameRecorder() {
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  for (std::thread& worker : workers_) {
    // After Finish the threads are already joined, and joining again would throw.
    if (worker.joinable()) worker.join();
  }
}

void FrameRecorder::AfterFrame(engine::Renderer& renderer, std::int64_t frame) {
  if (failed_ || frame % every_ != 0) return;
  std::optional<engine::PixelImage> image = renderer.CaptureWindow();
  if (!image) {
    Fail("the window could not be read");
    return;
  }
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return queue_.size() < kMostQueued; });
  // Numbers count pictures, not frames: with every_ at 3, frames 3 and 6 become 1 and 2.
  queue_.push_back({FrameFile(folder_, ++taken_), std::move(*image)});
  lock.unlock();
  changed_.notify_all();
}

void FrameRecorder::Finish() {
  {
    const std::lock_guard lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  // Call this once, with no AfterFrame after it, since no worker is left to empty the queue.
  // Joining first makes the saved count final.
  for (std::thread& worker : workers_) worker.join();
  engine::log::Info(engine::Format("Recorded {0} pictures into {1}", saved_.load(), folder_.string()));
}

void FrameRecorder::Work() {
  for (;;) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return closing_ || !queue_.empty(); });
    // An empty queue here means closing_ is set, so pictures queued before closing are still
    // handled.
    if (queue_.empty()) return;
    Job job = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    changed_.notify_all();
    if (failed_) continue;  // drain without writing
    try {
      engine::WritePng(job.file, job.image);
      ++saved_;
    } catch (const std::runtime_error& error) {
      Fail(error.what());
    }
  }
}

void FrameRecorder::Fail(const std::string& reason) {
  // The exchange lets only the first failure log, even when both workers fail together.
  if (failed_.exchange(true)) return;
  engine::log::Error(engine::Format("Recording stopped: {0}", reason));
}

}  // namespace tt
