#include "app/frame_recorder.h"

#include <cstdio>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "platform/log/format.h"
#include "platform/log/log.h"
#include "platform/render/png_file.h"
#include "platform/render/renderer.h"

namespace tt {
namespace {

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
}

void FrameRecorder::AfterFrame(engine::Renderer& renderer, std::int64_t frame) {
  if (failed_ || frame % every_ != 0) return;
  const std::filesystem::path file = FrameFile(folder_, saved_ + 1);
  const std::optional<engine::PixelImage> image = renderer.CaptureWindow();
  try {
    if (!image) throw std::runtime_error("the window could not be read");
    engine::WritePng(file, *image);
    ++saved_;
  } catch (const std::runtime_error& error) {
    engine::log::Error(engine::Format("Recording stopped after {0} pictures: {1}", saved_, error.what()));
    failed_ = true;
  }
}

void FrameRecorder::Finish() const {
  engine::log::Info(engine::Format("Recorded {0} pictures into {1}", saved_, folder_.string()));
}

}  // namespace tt
