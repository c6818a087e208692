/*
 * Opens the SDL window and its OpenGL context, lets that context move between threads, and passes
 * SDL events on to the world. Each event goes to the input source first; those that concern the
 * window then go through the lifecycle state, which decides whether the world hears of a pause.
 * The screen size is read once the queue is empty, not taken from resize events.
 */
#include "platform/render/window.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/input/sdl_input.h"
#include "platform/log/log.h"

namespace engine {
namespace {

// The message is built before the video subsystem quits, since SDL calls made in between could
// change the error text.
[[noreturn]] void ThrowSdlError(const char* what) {
  const std::string message = std::string(what) + ": " + SDL_GetError();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw std::runtime_error(message);
}

// Gives nothing for events that do not touch the lifecycle; PumpEvents goes no further with those
// once input has had them.
std::optional<WindowEvent> Translate(const SDL_Event& event) {
  if (event.type == SDL_QUIT) return WindowEvent::CloseRequested;
  if (event.type != SDL_WINDOWEVENT) return std::nullopt;
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return WindowEvent::FocusGained;
    case SDL_WINDOWEVENT_FOCUS_LOST: return WindowEvent::FocusLost;
    case SDL_WINDOWEVENT_MINIMIZED: return WindowEvent::Minimized;
    case SDL_WINDOWEVENT_RESTORED: return WindowEvent::Restored;
    case SDL_WINDOWEVENT_HIDDEN: return WindowEvent::Hidden;
    case SDL_WINDOWEVENT_SHOWN: return WindowEvent::Shown;
    case SDL_WINDOWEVENT_CLOSE: return WindowEvent::CloseRequested;
    default: return std::nullopt;
  }
}

// Of the context current on this thread. Without vsync support the frame clock still paces the loop.
void SetSwapInterval(bool vsync) { SDL_GL_SetSwapInterval(vsync ? 1 : 0); }

}  // namespace

Window::Window(const WindowSettings& settings) : vsync_(settings.vsync) {
  // SIGINT and SIGTERM belong to the game loop, which quits the same way on every route.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("SDL video did not start");

  // SDL reads these attributes when it makes the window and the context, so they must be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             settings.size.x, settings.size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (!window_) ThrowSdlError("the window could not be made");
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    // The destructor does not run for a constructor that throws, so the window is destroyed here
    // and ThrowSdlError quits the subsystem.
    SDL_DestroyWindow(window_);
    ThrowSdlError("no OpenGL 3.3 core context");
  }
  SetSwapInterval(vsync_);
}

// Undoes the constructor in reverse: the context before its window, the window before the
// subsystem.
Window::~Window() {
  SDL_GL_DeleteContext(context_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::ReleaseContext() { SDL_GL_MakeCurrent(window_, nullptr); }

void Window::MakeCurrent() {
  if (SDL_GL_MakeCurrent(window_, context_) != 0) {
    throw std::runtime_error(std::string("The OpenGL context could not be taken over: ") + SDL_GetError());
  }
  SetSwapInterval(vsync_);
}

void Window::PumpEvents(World& world) {
  // The source is added to the world of the first pump and kept, so later pumps must pass that
  // same world.
  if (!input_) input_ = &world.system<Input>().AddSource<SdlInput>();
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    input_->FeedSdlEvent(event);
    const std::optional<WindowEvent> windowEvent = Translate(event);
    if (!windowEvent) continue;
    // The condition tests whether there is a change to announce, not its direction: an optional
    // holding false still notifies the world, of a resume.
    if (const std::optional<bool> paused = lifecycle_.Apply(*windowEvent)) world.NotifyApplicationPause(*paused);
  }
  world.system<Screen>().SetSize(drawableSize());
}

void Window::Present() {
  SDL_GL_SwapWindow(window_);
  if (presented_) return;
  presented_ = true;
  log::Debug("First frame presented");
}

glm::ivec2 Window::drawableSize() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  return size;
}

}  // namespace engine
