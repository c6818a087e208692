#pragma once

#include <filesystem>

#include "platform/storage/data_folder.h"
#include "platform/storage/key_value_store.h"

namespace engine {

class World;
struct Services;

// The running game's context: its world, the app's private data folder with the persistent
// key-value store, and the read-only resource folder the game ships with. Exactly one exists
// at a time, made by main() or by a test; static accessors of the game (its singletons, tuning
// assets, save file) reach the engine through it. Main thread only.
class Application {
 public:
  Application(World& world, DataFolder persistentData, std::filesystem::path resources);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;
  ~Application();

  // Throws std::logic_error when no application exists.
  static Application& Current();
  static bool Exists();

  World& world() const { return world_; }
  const DataFolder& persistentData() const { return persistentData_; }
  KeyValueStore& prefs() { return prefs_; }
  const std::filesystem::path& resources() const { return resources_; }

  // The outside services; throws std::logic_error before SetServices.
  Services& services() const;
  void SetServices(Services* services) { services_ = services; }

  // Frames per second the windowed loop paces itself to; headless runs ignore it.
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

 private:
  World& world_;
  DataFolder persistentData_;
  KeyValueStore prefs_;
  std::filesystem::path resources_;
  Services* services_ = nullptr;
  int targetFrameRate_ = 60;
};

}  // namespace engine
