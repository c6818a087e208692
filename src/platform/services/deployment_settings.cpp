/*
 * Reads and parses a JSON file once, in the constructor, and answers typed lookups from the parsed
 * object. Each getter gets its value through Find and then checks the type itself, with no
 * conversion and no default. A missing or mistyped key therefore shows only when it is asked for,
 * not when the file is loaded.
 */
#include "platform/services/deployment_settings.h"

#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/storage/whole_file.h"

namespace engine {

DeploymentSettings::DeploymentSettings(std::filesystem::path file) : file_(std::move(file)) {
  const std::optional<std::string> text = whole_file::Read(file_);
  if (!text) throw std::runtime_error("Deployment settings " + file_.string() + " are missing");
  try {
    values_ = nlohmann::json::parse(*text);
  } catch (const nlohmann::json::parse_error& error) {
    // The library's parse_error is not a std::runtime_error, so it is rethrown as one, with the
    // file's name added.
    throw std::runtime_error("Deployment settings " + file_.string() + " are not valid JSON: " + error.what());
  }
  // A bare array or number is valid JSON too, but has no keys to look up.
  if (!values_.is_object()) {
    throw std::runtime_error("Deployment settings " + file_.string() + " do not hold a JSON object");
  }
}

std::string DeploymentSettings::GetString(std::string_view key) const {
  const nlohmann::json& value = Find(key);
  if (!value.is_string()) FailKey(key, "is not a string");
  return value.get<std::string>();
}

std::map<std::string, std::string> DeploymentSettings::GetStringMap(std::string_view key) const {
  const nlohmann::json& value = Find(key);
  if (!value.is_object()) FailKey(key, "is not an object");
  std::map<std::string, std::string> result;
  // One wrong item fails the whole call, so callers never get a partial map; an empty object gives
  // an empty map.
  for (const auto& [name, item] : value.items()) {
    if (!item.is_string()) FailKey(key, "has a value that is not a string at \"" + name + "\"");
    result.emplace(name, item.get<std::string>());
  }
  return result;
}

std::vector<std::string> DeploymentSettings::GetStringList(std::string_view key) const {
  const nlohmann::json& value = Find(key);
  if (!value.is_array()) FailKey(key, "is not an array");
  std::vector<std::string> result;
  for (const auto& item : value) {
    if (!item.is_string()) FailKey(key, "holds an item that is not a string");
    result.push_back(item.get<std::string>());
  }
  return result;
}

// The reference points into values_, which does not change after construction, so it lasts as long
// as this object.
const nlohmann::json& DeploymentSettings::Find(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) FailKey(key, "is missing");
  return *found;
}

// Always throws, which lets the getters use the value after their checks without an else.
void DeploymentSettings::FailKey(std::string_view key, std::string_view problem) const {
  throw std::runtime_error("Deployment setting \"" + std::string(key) + "\" in " + file_.string() + " " +
                           std::string(problem));
}

}  // namespace engine
