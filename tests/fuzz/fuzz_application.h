#pragma once

#include <filesystem>

#include "platform/core/application.h"
#include "platform/core/world.h"
#include "platform/log/log.h"
#include "platform/storage/temp_folder_fixture.h"

namespace tt::fuzz {

// One application for the whole fuzzing run, its save folder and resources in a temporary folder
// so no input can touch the user's data. Logging is off: every broken input would warn.
class FuzzApplication {
 public:
  static FuzzApplication& Get() {
    static FuzzApplication instance;
    return instance;
  }

  const std::filesystem::path& temp() const { return temp_.path(); }
  engine::Application& app() { return app_; }

 private:
  FuzzApplication() : app_(world_, engine::DataFolder(temp_.path() / "save"), temp_.path() / "resources") {
    engine::log::SetLevel(engine::LogLevel::Off);
  }

  engine::TempFolder temp_;
  engine::World world_;
  engine::Application app_;
};

}  // namespace tt::fuzz
