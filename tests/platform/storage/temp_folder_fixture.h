#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace engine {

// An empty folder of its own, removed with everything in it when this goes. Tests run in
// parallel processes, so no two may share a fixed name.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "trooptrail-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("Cannot make a temporary folder");
    path_ = pattern;
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder() { std::filesystem::remove_all(path_); }

  const std::filesystem::path& path() const { return path_; }
  operator const std::filesystem::path&() const { return path_; }

 private:
  std::filesystem::path path_;
};

// Each test gets an empty folder of its own, removed afterwards.
class TempFolderTest : public ::testing::Test {
 protected:
  TempFolder folder_;
  const std::filesystem::path& temp_ = folder_.path();
};

}  // namespace engine
