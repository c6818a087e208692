#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tt {

// A program started for a test, its stdout and stderr going to files in `outputFolder` so a
// chatty child can never block on a full pipe. Killed on destruction if still running. It gets
// this process's environment with `environment` ("NAME=value" each) added over it.
class ChildProcess {
 public:
  ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
               const std::filesystem::path& outputFolder, const std::vector<std::string>& environment = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // True once stderr holds `fragment`; false if the time ran out or the child exited first.
  bool WaitForStderr(std::string_view fragment, std::chrono::milliseconds timeout);
  void Signal(int signal) const;
  // The exit code, or nothing if the child did not exit in time or was ended by a signal.
  std::optional<int> WaitForExit(std::chrono::milliseconds timeout);

  std::string Stdout() const;
  std::string Stderr() const;

 private:
  bool Reap(int options);

  pid_t pid_ = -1;
  bool running_ = false;
  int status_ = 0;
  std::filesystem::path stdout_;
  std::filesystem::path stderr_;
};

}  // namespace tt
