#pragma once

#include <glm/vec2.hpp>
#include <string>

#include "platform/render/screen.h"
#include "platform/render/window_lifecycle.h"

struct SDL_Window;

namespace engine {

class SdlInput;

class World;

struct WindowSettings {
  std::string title = "Troop Trail";
  glm::ivec2 size = Screen::kDefaultSize;  // pixels
  bool vsync = true;
};

// The game's resizable SDL window with its OpenGL 3.3 core context, current on the thread that
// made it until handed to another (ReleaseContext there, then MakeCurrent on the new one). The
// main thread pumps the events; Present belongs to the thread holding the context (the
// renderer's). Anything holding GL objects must be gone before the window is. One at a time
// per process.
class Window {
 public:
  // Throws std::runtime_error when SDL or the GL context cannot start.
  explicit Window(const WindowSettings& settings);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  // Leaves the GL context current on no thread, so that another one can take it.
  void ReleaseContext();
  // Makes the GL context current on the calling thread, with the settings' vsync.
  void MakeCurrent();

  // Handles the events waiting since the last call: focus and minimising become the world's
  // pause notifications (on changes only), a resize updates the world's Screen, closing sets
  // closeRequested, and the pointer, keys and text go to the world's input. Call once per
  // frame, before stepping the world.
  void PumpEvents(World& world);
  // Shows what was drawn this frame; on the thread holding the context. The first one logs "First frame presented" at debug level,
  // the moment a player first sees the game (tools/boot_time.sh waits for it).
  void Present();

  glm::ivec2 drawableSize() const;
  bool closeRequested() const { return lifecycle_.closeRequested(); }

 private:
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  bool vsync_ = true;
  WindowLifecycle lifecycle_;
  SdlInput* input_ = nullptr;  // owned by the world's Input, made on the first pump
  bool presented_ = false;
};

}  // namespace engine
