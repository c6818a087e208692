#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/core/main_thread_queue.h"
#include "platform/services/remote_config_service.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/temp_folder_fixture.h"

namespace engine {

// A data folder and a main-thread queue for the services under test, with helpers that drain the
// queue the way frames would.
class RemoteConfigTest : public TempFolderTest {
 protected:
  void SetUp() override {
    TempFolderTest::SetUp();
    folder_.emplace(temp_ / "data");
  }

  // Drains until `done` holds; false after 10 s without it.
  bool DrainUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      mainThread_.Drain();
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }

  // Whether the fetch succeeded; fails the test if it never completes.
  bool FetchNow(RemoteConfigService& service, double cacheExpirySeconds = 0) {
    service.Fetch(cacheExpirySeconds);
    EXPECT_TRUE(DrainUntil([&] { return service.FetchCompleted(); })) << "the fetch never completed";
    return service.FetchSucceeded();
  }

  void ActivateNow(RemoteConfigService& service) {
    service.Activate();
    EXPECT_TRUE(DrainUntil([&] { return service.ActivateCompleted(); })) << "the activation never completed";
  }

  // A source file outside the data folder.
  std::string WriteSource(const std::string& content, const char* name = "remote.json") const {
    const std::filesystem::path path = temp_ / name;
    std::ofstream(path, std::ios::binary) << content;
    return path.string();
  }

  MainThreadQueue mainThread_;
  std::optional<DataFolder> folder_;
};

}  // namespace engine
