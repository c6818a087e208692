/*
 * Keeps the values in a map and moves them to and from one JSON object on disk. The constructor
 * fills the map through Load; getters and setters touch only the map, and Save turns all of it
 * into text for DataFolder::WriteAll. A file that Load cannot use goes to SetAside, which logs
 * instead of throwing on a failed rename, so construction still ends with an empty store.
 */
#include "platform/storage/key_value_store.h"

#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/log/format.h"
#include "platform/log/log.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Nothing for a value a store never writes: floats, arrays, integers beyond int.
std::optional<std::variant<int, std::string>> ToValue(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  // The parser holds non-negative integers as unsigned, so 5 is handled here and -5 in the signed
  // branch. The order matters because is_number_integer is also true for unsigned values.
  // 3000000000 is above the int maximum of 2147483647 and gives nothing instead of wrapping.
  if (value.is_number_unsigned()) {
    const auto number = value.get<std::uint64_t>();
    if (number > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
    return static_cast<int>(number);
  }
  if (value.is_number_integer()) {
    const auto number = value.get<std::int64_t>();
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(number);
  }
  return std::nullopt;
}

}  // namespace

KeyValueStore::KeyValueStore(DataFolder folder, std::string file_name)
    : folder_(std::move(folder)), file_name_(std::move(file_name)) {
  Load();
}

int KeyValueStore::GetInt(std::string_view key, int fallback) const {
  // The map's std::less<> compares the string_view directly, so a lookup builds no std::string.
  const auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  const int* value = std::get_if<int>(&found->second);
  return value != nullptr ? *value : fallback;
}

std::string KeyValueStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return std::string(fallback);
  const std::string* value = std::get_if<std::string>(&found->second);
  return value != nullptr ? *value : std::string(fallback);
}

void KeyValueStore::SetInt(std::string_view key, int value) { values_.insert_or_assign(std::string(key), value); }

void KeyValueStore::SetString(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
}

bool KeyValueStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void KeyValueStore::DeleteKey(std::string_view key) {
  const auto found = values_.find(key);
  if (found != values_.end()) values_.erase(found);
}

void KeyValueStore::DeleteAll() { values_.clear(); }

void KeyValueStore::Save() const {
  // Starting from an object makes an empty store save as {}; a default Json would be null, which
  // Load refuses.
  Json document = Json::object();
  for (const auto& [key, value] : values_) {
    Json& slot = document[key];
    std::visit([&slot](const auto& held) { slot = held; }, value);
  }
  std::string text;
  try {
    // dump throws on invalid UTF-8. That happens before WriteAll, so the file on disk keeps its
    // old content.
    text = document.dump(2);
  } catch (const Json::exception& error) {
    throw std::runtime_error(Format("Cannot save {0}: {1}", folder_.PathOf(file_name_).string(), error.what()));
  }
  folder_.WriteAll(file_name_, text);
}

void KeyValueStore::Load() {
  std::optional<std::string> text;
  // The std::invalid_argument that PathOf throws for a bad file name is not a std::runtime_error,
  // so it passes this handler and leaves the constructor.
  try {
    text = folder_.ReadAll(file_name_);
  } catch (const std::runtime_error& error) {
    SetAside(error.what());
    return;
  }
  if (!text) return;
  // A file that is not wholly a store is refused whole rather than half-loaded.
  const Json document = Json::parse(*text, nullptr, false);
  // With exceptions turned off, malformed text, an empty file included, parses to a discarded
  // value. Valid JSON such as [1] fails the object check instead.
  if (document.is_discarded() || !document.is_object()) {
    SetAside("not a JSON object");
    return;
  }
  for (const auto& [key, value] : document.items()) {
    auto converted = ToValue(value);
    if (!converted) {
      // Entries already taken over go too: {"a": 1, "b": 2.5} leaves an empty map, not "a" alone.
      values_.clear();
      SetAside(Format("\"{0}\" holds neither an int nor a string", key));
      return;
    }
    values_.emplace(key, std::move(*converted));
  }
}

void KeyValueStore::SetAside(std::string_view reason) {
  const std::string kept = file_name_ + ".bad";
  try {
    // A ".bad" file kept from an earlier start is replaced by this rename.
    folder_.Rename(file_name_, kept);
    log::Warning(Format("Preferences {0} unusable ({1}); kept as {2}, starting empty",
                        folder_.PathOf(file_name_).string(), reason, kept));
  } catch (const std::runtime_error& error) {
    log::Error(Format("Preferences {0} unusable ({1}) and could not be kept aside ({2}); the next save replaces it",
                      folder_.PathOf(file_name_).string(), reason, error.what()));
  }
}

}  // namespace engine
