#include "platform/storage/whole_file.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine::whole_file {
namespace {

[[noreturn]] void Fail(std::string_view action, const std::filesystem::path& path, int error) {
  throw std::runtime_error("Cannot " + std::string(action) + " " + path.string() + ": " + std::strerror(error));
}

class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return fd_; }
  // Returns close's result; the descriptor is gone either way.
  int Close() {
    const int result = ::close(fd_);
    fd_ = -1;
    return result;
  }

 private:
  int fd_;
};

// Unlinks the temporary file unless it was renamed into place.
class TemporaryName {
 public:
  explicit TemporaryName(std::string path) : path_(std::move(path)) {}
  ~TemporaryName() {
    if (!committed_) ::unlink(path_.c_str());
  }
  TemporaryName(const TemporaryName&) = delete;
  TemporaryName& operator=(const TemporaryName&) = delete;

  const char* CStr() const { return path_.c_str(); }
  void Commit() { committed_ = true; }

 private:
  std::string path_;
  bool committed_ = false;
};

void WriteFully(int fd, std::string_view content, const std::filesystem::path& path) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      Fail("write", path, errno);
    }
    content.remove_prefix(static_cast<std::size_t>(written));
  }
}

// Makes the rename itself survive a power cut. The new content is already in place by then, so a
// failure here is not reported as a failed write.
void SyncFolder(const std::filesystem::path& folder) {
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() >= 0) ::fsync(fd.Get());
}

}  // namespace

std::optional<std::string> Read(const std::filesystem::path& path) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
    Fail("read", path, errno);
  }
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) Fail("read", path, errno);
  if (!S_ISREG(info.st_mode)) Fail("read", path, EISDIR);

  std::string content;
  content.reserve(static_cast<std::size_t>(info.st_size));
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      Fail("read", path, errno);
    }
    content.append(buffer, static_cast<std::size_t>(got));
  }
  return content;
}

void WriteAtomically(const std::filesystem::path& path, std::string_view content) {
  // Same folder as the target, so the rename never crosses file systems; the dot hides it.
  std::string temporary = (path.parent_path() / ("." + path.filename().string() + ".tmp-XXXXXX")).string();
  FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
  if (fd.Get() < 0) Fail("write", path, errno);
  TemporaryName name(std::move(temporary));

  WriteFully(fd.Get(), content, path);
  if (::fsync(fd.Get()) != 0) Fail("write", path, errno);
  if (fd.Close() != 0) Fail("write", path, errno);
  if (::rename(name.CStr(), path.c_str()) != 0) Fail("write", path, errno);
  name.Commit();
  SyncFolder(path.parent_path());
}

}  // namespace engine::whole_file
