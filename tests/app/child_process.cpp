/*
 * Runs a program under test with its output going to files, then lets the test poll those files,
 * send signals and collect the exit status. The constructor spawns the child and sets `running_`;
 * from then on `Reap` is what clears it, after storing the status that `WaitForExit` decodes. Both
 * waits poll, and the output is read from disk afresh on each look.
 */
#include "app/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace tt {
namespace {

constexpr auto kPoll = std::chrono::milliseconds(10);

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

ChildProcess::ChildProcess(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                           const std::filesystem::path& outputFolder, const std::vector<std::string>& environment)
    : stdout_(outputFolder / "stdout.txt"), stderr_(outputFolder / "stderr.txt") {
  std::vector<std::string> texts{program.string()};
  texts.insert(texts.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  // These pointers reach into `texts`, which must not change again before the spawn.
  for (std::string& text : texts) argv.push_back(text.data());
  argv.push_back(nullptr);
  std::vector<std::string> variables = environment;
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  for (char** at = environ; *at; ++at) {
    const std::string_view name = std::string_view(*at).substr(0, std::string_view(*at).find('='));
    const bool replaced = std::any_of(environment.begin(), environment.end(), [name](const std::string& variable) {
      // The '=' check compares whole names: PATHS=1 does not replace an inherited PATH, while
      // PATH=/x does.
      return variable.size() > name.size() && variable.compare(0, name.size(), name) == 0 && variable[name.size()] == '=';
    });
    if (!replaced) envp.push_back(*at);
  }
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, stdout_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderr_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  const int error = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) throw std::runtime_error("cannot start " + program.string());
  running_ = true;
}

ChildProcess::~ChildProcess() {
  if (!running_) return;
  ::kill(pid_, SIGKILL);
  Reap(0);
}

bool ChildProcess::Reap(int options) {
  if (!running_) return true;
  // With WNOHANG waitpid gives 0 while the child lives, which reads as not yet reaped; with 0 it
  // blocks.
  if (::waitpid(pid_, &status_, options) != pid_) return false;
  running_ = false;
  return true;
}

bool ChildProcess::WaitForStderr(std::string_view fragment, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (Stderr().find(fragment) == std::string::npos) {
    // Checked after the search, so a child reaped in the last round has its final output searched
    // once more.
    if (!running_ || std::chrono::steady_clock::now() > deadline) return false;
    Reap(WNOHANG);
    std::this_thread::sleep_for(kPoll);
  }
  return true;
}

void ChildProcess::Signal(int signal) const {
  // A reaped pid may be given to another process, so nothing is signalled after that.
  if (running_) ::kill(pid_, signal);
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!Reap(WNOHANG)) {
    if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
    std::this_thread::sleep_for(kPoll);
  }
  // The stored status outlives the reaping, so a repeated call gives the same answer.
  if (!WIFEXITED(status_)) return std::nullopt;
  return WEXITSTATUS(status_);
}

std::string ChildProcess::Stdout() const { return ReadFile(stdout_); }
std::string ChildProcess::Stderr() const { return ReadFile(stderr_); }

}  // namespace tt
