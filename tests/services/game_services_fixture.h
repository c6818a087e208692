#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "flow/remote_config.h"
#include "foundation/configuration_fixture.h"
#include "foundation/messenger_internal.h"
#include "platform/core/application.h"
#include "platform/core/world.h"
#include "platform/services/services.h"
#include "platform/storage/temp_folder_fixture.h"

namespace tt::test {

// A running game without scenes: a world, the application over a fresh data folder and the
// shipped resources, and the services, with nothing left behind in the process-wide state
// (event bus, cached tuning assets, the remote values flag) for the next test.
class GameServicesTest : public ::testing::Test {
 protected:
  explicit GameServicesTest(engine::ServicesOptions options = {})
      : services(world, app.persistentData(), app.resources(), options) {
    app.SetServices(&services);
  }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) world.Step(1.0f / 60);
  }
  // Steps until the condition holds; false when it did not within `seconds` of game-loop time.
  template <class Condition>
  bool StepUntil(Condition condition, double seconds = 30) {
    for (int i = 0; i < seconds * 60; ++i) {
      if (condition()) return true;
      Step();
    }
    return condition();
  }
  // As StepUntil, for work that finishes on a worker thread: waits up to `seconds` of wall clock,
  // a millisecond per frame.
  template <class Condition>
  bool StepUntilDone(Condition condition, double seconds = 10) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!condition() && std::chrono::steady_clock::now() < deadline) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
  }

  // First, so it goes last: after the world's objects have left the event bus.
  struct ProcessStateReset {
    ~ProcessStateReset() {
      MessengerInternal::Cleanup();
      ForgetConfigurations();
      RemoteConfig::DataFetched = false;
    }
  } reset;
  // Turns the data folder into a file, so the services' dependency check fails. The ids they keep
  // there are made first, as an earlier run would have left them.
  void BreakDataFolder() {
    services.attribution.AdvertisingId();
    services.attribution.DeviceId();
    services.analytics.AppInstanceId();
    std::filesystem::remove_all(folder.path());
    std::ofstream(folder.path()) << "not a folder";
  }

  engine::TempFolder folder;
  engine::World world;
  engine::Application app{world, engine::DataFolder(folder.path()), TT_SOURCE_DATA};
  engine::Services services;
};

}  // namespace tt::test
