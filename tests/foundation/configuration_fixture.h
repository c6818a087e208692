#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "foundation/ads_display_settings_so.h"
#include "foundation/assets_configuration.h"
#include "foundation/audio_configuration.h"
#include "foundation/gameplay_configuration.h"
#include "foundation/gui_configuration.h"
#include "foundation/levels_configuration.h"
#include "platform/core/application.h"
#include "platform/core/world.h"
#include "platform/storage/temp_folder_fixture.h"

namespace tt::test {

// The cached assets outlive a test; dropping them makes the next use load its own files.
inline void ForgetConfigurations() {
  GameplayConfiguration::SetInstance(std::nullopt);
  AssetsConfiguration::SetInstance(std::nullopt);
  GUIConfiguration::SetInstance(std::nullopt);
  LevelsConfiguration::SetInstance(std::nullopt);
  AudioConfiguration::SetInstance(std::nullopt);
  AdsDisplaySettingsSO::SetInstance(std::nullopt);
}

// A running application with its save folder in a temporary folder, and its resources there
// too unless a test names other ones; no tuning asset is cached before or after a test.
class ConfigurationTest : public testing::Test {
 protected:
  explicit ConfigurationTest(std::optional<std::filesystem::path> resources = std::nullopt)
      : app(world, engine::DataFolder(temp.path() / "save"), resources ? *resources : temp.path() / "resources") {
    ForgetConfigurations();
  }
  ~ConfigurationTest() override { ForgetConfigurations(); }

  void WriteAsset(std::string_view fileName, std::string_view text) const {
    const auto folder = app.resources() / "_Configuration";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / fileName) << text;
  }

  engine::TempFolder temp;
  engine::World world;
  engine::Application app;
};

}  // namespace tt::test
