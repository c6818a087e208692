/*
 * Holds the pointer behind the static accessors: the constructor sets it, the destructor clears
 * it.
 */
#include "platform/core/application.h"

#include <stdexcept>

namespace engine {
namespace {

Application* current = nullptr;

}  // namespace

Application::Application(World& world, DataFolder persistentData, std::filesystem::path resources)
    : world_(world),
      persistentData_(persistentData),
      prefs_(persistentData_),
      resources_(std::move(resources)) {
  // Throwing here leaves the first application registered, since no destructor runs for an object
  // whose constructor threw.
  if (current) throw std::logic_error("An application is already running");
  current = this;
}

Application::~Application() { current = nullptr; }

Application& Application::Current() {
  if (!current) throw std::logic_error("No application is running");
  return *current;
}

bool Application::Exists() { return current != nullptr; }

Services& Application::services() const {
  // Services are attached separately after construction, so an early caller gets an exception, not
  // a null reference.
  if (!services_) throw std::logic_error("The application has no services");
  return *services_;
}

}  // namespace engine
