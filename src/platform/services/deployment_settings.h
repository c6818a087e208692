#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// The settings one deployment of the game is built with: service keys, tokens, ad units and
// links (the game ships data/settings/deployment.json). Read once; every failure throws
// std::runtime_error naming the file, and the key when one is missing or of the wrong type.
class DeploymentSettings {
 public:
  // The file must hold one JSON object.
  explicit DeploymentSettings(std::filesystem::path file);

  const std::filesystem::path& file() const { return file_; }

  std::string GetString(std::string_view key) const;
  // An object of strings, such as event names to their tokens.
  std::map<std::string, std::string> GetStringMap(std::string_view key) const;
  // An array of strings, such as test device ids.
  std::vector<std::string> GetStringList(std::string_view key) const;

 private:
  const nlohmann::json& Find(std::string_view key) const;
  [[noreturn]] void FailKey(std::string_view key, std::string_view problem) const;

  std::filesystem::path file_;
  nlohmann::json values_;
};

}  // namespace engine
