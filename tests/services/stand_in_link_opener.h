#pragma once

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/services/link_opener.h"

namespace tt::test {

// Stands in for the desktop's link opener: a script in `folder` that appends each link it gets
// to a file there, so no browser ever starts.
class StandInLinkOpener {
 public:
  explicit StandInLinkOpener(const std::filesystem::path& folder)
      : script_(folder / "opener.sh"), opened_(folder / "opened.txt") {
    std::ofstream(script_) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened_.string() << "'\n";
    std::filesystem::permissions(script_, std::filesystem::perms::owner_all);
  }

  engine::LinkOpener Opener() const { return engine::LinkOpener(script_.string()); }

  // The links got so far, one a line, once there are `count` of them (10 s at most: the
  // script runs on its own).
  std::string AwaitOpened(int count) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
      std::ostringstream read;
      read << std::ifstream(opened_).rdbuf();
      const std::string text = read.str();
      if (std::count(text.begin(), text.end(), '\n') >= count || std::chrono::steady_clock::now() > deadline) return text;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

 private:
  std::filesystem::path script_;
  std::filesystem::path opened_;
};

}  // namespace tt::test
