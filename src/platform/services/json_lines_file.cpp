/*
 * Stamps each record with the wall-clock time, turns it into one line of text and appends that
 * line to a file opened afresh for the purpose. System call failures become exceptions in the
 * helper, and Append turns those into a warning.
 */
#include "platform/services/json_lines_file.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "platform/log/log.h"

namespace engine {
namespace {

std::int64_t UnixMillisecondsNow() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

void AppendLine(const std::filesystem::path& path, const std::string& line) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error(std::strerror(errno));
  const ssize_t written = ::write(fd, line.data(), line.size());
  // Saved before close, which may set errno itself.
  const int writeError = errno;
  ::close(fd);
  if (written < 0) throw std::runtime_error(std::strerror(writeError));
  if (static_cast<std::size_t>(written) != line.size()) throw std::runtime_error("short write");
}

}  // namespace

JsonLinesFile::JsonLinesFile(DataFolder folder, std::string name)
    : folder_(std::move(folder)), name_(std::move(name)) {}

void JsonLinesFile::Append(const nlohmann::ordered_json& record) const {
  nlohmann::ordered_json line = {{"time", UnixMillisecondsNow()}};
  // The record must be a JSON object, or update throws, here outside the try. A "time" of its own
  // replaces the stamp's value but stays in front.
  line.update(record);
  try {
    AppendLine(folder_.PathOf(name_), line.dump() + "\n");
  } catch (const std::exception& error) {
    log::Warning("Cannot append to " + folder_.PathOf(name_).string() + ": " + error.what());
  }
}

}  // namespace engine
