#pragma once

#include <future>
#include <memory>

#include "platform/render/window.h"

namespace engine {

// The window opened on a thread of its own while the caller gets on with starting the game:
// making the GL context loads and sets up the driver, about a tenth of a second with llvmpipe.
// SDL is not safe to call from two threads at once, so nothing else may call it until Take
// has returned.
class WindowOpening {
 public:
  explicit WindowOpening(WindowSettings settings);
  WindowOpening(const WindowOpening&) = delete;
  WindowOpening& operator=(const WindowOpening&) = delete;
  // Waits for the thread; a window never taken closes.
  ~WindowOpening() = default;

  // Whether Take would return without waiting.
  bool ready() const;
  // Waits for the window, its GL context current on no thread until one takes it (the
  // renderer's, on attaching). Throws what kept the window from opening (std::runtime_error, as
  // the Window constructor does). Once only.
  std::unique_ptr<Window> Take();

 private:
  std::future<std::unique_ptr<Window>> window_;
};

}  // namespace engine
