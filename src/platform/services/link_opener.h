#pragma once

#include <string>
#include <string_view>

namespace engine {

// Opens web links in the desktop's browser by starting an opener program with the link as its
// only argument; no shell ever sees the link. Any thread.
class LinkOpener {
 public:
  // `program` is looked up on PATH unless it holds a '/'.
  explicit LinkOpener(std::string program = "xdg-open");

  // Only http:// and https:// links (the scheme in any case) are opened; others are refused
  // with a warning. Returns at once: the program runs on, and a detached thread reaps it. False
  // when the link is refused or the program cannot be started.
  bool Open(std::string_view url) const;

 private:
  std::string program_;
};

// LinkOpener with xdg-open.
bool OpenLink(std::string_view url);

}  // namespace engine
