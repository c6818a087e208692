/*
 * Checks the scheme of a link, then starts the opener program as a child process and leaves
 * waiting for it to a separate thread. The result tells only whether the program started, not
 * whether a page was shown.
 */
#include "platform/services/link_opener.h"

#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

#include <spawn.h>
#include <sys/types.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>

#include "platform/log/log.h"

extern char** environ;

namespace engine {
namespace {

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    const char c = text[i];
    const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (lower != prefix[i]) return false;
  }
  return true;
}

bool IsWebLink(std::string_view url) {
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (StartsWithIgnoringCase(url, scheme) && url.size() > scheme.size()) return true;
  }
  return false;
}

// Quoted and escaped, so a link from outside cannot forge log lines.
std::string Quoted(std::string_view url) {
  return nlohmann::json(url).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

LinkOpener::LinkOpener(std::string program) : program_(std::move(program)) {}

bool LinkOpener::Open(std::string_view url) const {
  if (!IsWebLink(url)) {
    log::Warning("Refusing to open " + Quoted(url) + ": not an http or https link");
    return false;
  }
  std::string program = program_;
  std::string argument(url);
  // argv takes mutable char pointers, hence the local copies of both strings.
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // posix_spawnp returns the error number itself, so errno is not read here.
  const int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (error != 0) {
    log::Warning("Cannot start " + program_ + " to open a link: " + std::strerror(error));
    return false;
  }
  // An exited child stays a zombie until it is waited for. The thread captures only the pid, so it
  // may outlive this object.
  std::thread([child] {
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
  log::Info("Opening link " + Quoted(url));
  return true;
}

bool OpenLink(std::string_view url) { return LinkOpener().Open(url); }

}  // namespace engine
