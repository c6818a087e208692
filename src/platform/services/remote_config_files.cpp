/*
 * Stores the last fetch and the active values as two separate JSON files and reads them back with
 * checks on their structure. Both loads go through Load, which turns a failed check into a warning
 * and an empty result, and both saves go through Save. Values lie under "values" in either file,
 * so ValuesOf and ValuesDocument serve both and must stay each other's inverse.
 */
#include "platform/services/remote_config_files.h"

#include <stdexcept>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/log/format.h"
#include "platform/log/log.h"

namespace engine::remote_config_files {
namespace {

using Json = nlohmann::json;

// Changing a name makes the files stored under the old one unreachable, for loads and for
// RemoveAll.
constexpr std::string_view kFetchedFile = "remote_config_fetched.json";
constexpr std::string_view kActiveFile = "remote_config_active.json";

// Thrown while reading a stored file that is not one of ours.
struct Unusable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The document of a stored file, or nothing when there is none.
std::optional<Json> ReadDocument(const DataFolder& folder, std::string_view name) {
  const std::optional<std::string> text = folder.ReadAll(name);
  if (!text) return std::nullopt;
  Json document = Json::parse(*text, nullptr, false);
  if (document.is_discarded() || !document.is_object()) throw Unusable("not a JSON object");
  return document;
}

// Types are tested before each get, because the JSON library's own type errors are not
// std::runtime_error and would pass the catch in Load. One bad value rejects the whole file rather
// than giving a partial set.
RemoteConfigValues ValuesOf(const Json& document) {
  const auto found = document.find("values");
  if (found == document.end() || !found->is_object()) throw Unusable("no \"values\" object");
  RemoteConfigValues values;
  for (const auto& [key, value] : found->items()) {
    if (!value.is_string()) throw Unusable("a value that is not a string");
    values.emplace(key, value.get<std::string>());
  }
  return values;
}

// `parse` turns the document into the result and throws Unusable when a part is missing or of the
// wrong type. The return type follows from it: Fetched for one file, RemoteConfigValues for the
// other.
template <typename Parse>
auto Load(const DataFolder& folder, std::string_view name, Parse parse) -> std::optional<decltype(parse(Json()))> {
  try {
    const std::optional<Json> document = ReadDocument(folder, name);
    // A missing file is normal, as on a first start, so it gives nothing without a warning.
    if (!document) return std::nullopt;
    return parse(*document);
  } catch (const std::runtime_error& error) {
    log::Warning(
        Format("Remote config file {0} is unusable ({1}); ignoring it", folder.PathOf(name).string(), error.what()));
    return std::nullopt;
  }
}

void Save(const DataFolder& folder, std::string_view name, const Json& document) {
  // The source comes from the command line and need not be UTF-8; replacing bad bytes only
  // makes the cache miss.
  folder.WriteAll(name, document.dump(2, ' ', false, Json::error_handler_t::replace));
}

// Starts as an object, not null, so that an empty map is written as {} and ValuesOf accepts it on
// the next load.
Json ValuesDocument(const RemoteConfigValues& values) {
  Json document = Json::object();
  for (const auto& [key, value] : values) document[key] = value;
  return document;
}

}  // namespace

std::optional<Fetched> LoadFetched(const DataFolder& folder) {
  return Load(folder, kFetchedFile, [](const Json& document) {
    const auto source = document.find("source");
    const auto fetchedAt = document.find("fetched_at_unix_ms");
    if (source == document.end() || !source->is_string()) throw Unusable("no \"source\" text");
    // is_number_integer holds for signed and unsigned numbers alike, but not for 1.5 or "1".
    if (fetchedAt == document.end() || !fetchedAt->is_number_integer()) throw Unusable("no \"fetched_at_unix_ms\"");
    return Fetched{source->get<std::string>(), fetchedAt->get<std::int64_t>(), ValuesOf(document)};
  });
}

void SaveFetched(const DataFolder& folder, const Fetched& fetched) {
  Save(folder, kFetchedFile,
       Json{{"source", fetched.source},
            {"fetched_at_unix_ms", fetched.fetchedAtUnixMs},
            {"values", ValuesDocument(fetched.values)}});
}

std::optional<RemoteConfigValues> LoadActive(const DataFolder& folder) {
  return Load(folder, kActiveFile, [](const Json& document) { return ValuesOf(document); });
}

void SaveActive(const DataFolder& folder, const RemoteConfigValues& values) {
  Save(folder, kActiveFile, Json{{"values", ValuesDocument(values)}});
}

void RemoveAll(const DataFolder& folder) {
  folder.Remove(kFetchedFile);
  folder.Remove(kActiveFile);
}

}  // namespace engine::remote_config_files
