#include "platform/storage/bounded_file_read.h"

#include <cerrno>
#include <cstdint>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/log/format.h"

namespace engine {
namespace {

// Worker threads call this, so not strerror.
[[noreturn]] void Fail(int error) { throw std::runtime_error(std::generic_category().message(error)); }

class ReadDescriptor {
 public:
  explicit ReadDescriptor(const std::filesystem::path& path)
      // Non-blocking so that opening a pipe cannot hang; the file-type check below refuses it.
      : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
  ~ReadDescriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  ReadDescriptor(const ReadDescriptor&) = delete;
  ReadDescriptor& operator=(const ReadDescriptor&) = delete;

  int Get() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

std::string ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes) {
  const ReadDescriptor fd(path);
  if (fd.Get() < 0) Fail(errno);
  struct stat info {};
  if (::fstat(fd.Get(), &info) != 0) Fail(errno);
  if (!S_ISREG(info.st_mode)) throw std::runtime_error("not a regular file");
  const auto tooLarge = [&] { return std::runtime_error(Format("larger than {0} bytes", maxBytes)); };
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) throw tooLarge();

  // The file may grow after the size check, so the limit holds for what is read as well.
  std::string content;
  char buffer[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
    if (got == 0) return content;
    if (got < 0) {
      if (errno == EINTR) continue;
      Fail(errno);
    }
    if (static_cast<std::size_t>(got) > maxBytes - content.size()) throw tooLarge();
    content.append(buffer, static_cast<std::size_t>(got));
  }
}

}  // namespace engine
