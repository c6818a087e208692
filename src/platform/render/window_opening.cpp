/*
 * Builds the window on another thread and hands it over through a future.
 */
#include "platform/render/window_opening.h"

#include <chrono>
#include <utility>

namespace engine {

WindowOpening::WindowOpening(WindowSettings settings)
    : window_(std::async(std::launch::async, [settings = std::move(settings)] {
        auto window = std::make_unique<Window>(settings);
        // A context can be current on only one thread, so this one lets go before it ends.
        window->ReleaseContext();
        return window;
      })) {}

bool WindowOpening::ready() const { return window_.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

std::unique_ptr<Window> WindowOpening::Take() { return window_.get(); }

}  // namespace engine
