/*
 * Parses a downloaded body and flattens its members into a map of texts. Every problem is thrown
 * as std::runtime_error, and the map is returned only after the last member converted, so callers
 * get either the whole document or none of it.
 */
#include "platform/services/remote_config_document.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/log/format.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// Keys come from outside and end up in the log, so they are quoted and escaped.
std::string Quoted(const std::string& key) { return Json(key).dump(-1, ' ', true, Json::error_handler_t::replace); }

// The parser stores 42 as number_unsigned and -5 as number_integer, so both cases are needed, and
// each keeps its full 64-bit range. Null, arrays and objects end in the default case.
std::string ValueText(const std::string& key, const Json& value) {
  switch (value.type()) {
    case Json::value_t::string:
      return value.get<std::string>();
    case Json::value_t::boolean:
      return value.get<bool>() ? "true" : "false";
    case Json::value_t::number_integer:
      return std::to_string(value.get<std::int64_t>());
    case Json::value_t::number_unsigned:
      return std::to_string(value.get<std::uint64_t>());
    case Json::value_t::number_float:
      return Format("{0}", value.get<double>());
    default:
      throw std::runtime_error(
          Format("{0} holds a JSON {1}; values must be strings, numbers or booleans", Quoted(key), value.type_name()));
  }
}

}  // namespace

// An empty object is valid and gives an empty map. When a key occurs twice, the parser has already
// kept the last one.
RemoteConfigValues ParseRemoteConfigDocument(std::string_view body) {
  const Json document = Json::parse(body, nullptr, false);
  if (document.is_discarded()) throw std::runtime_error("not valid JSON");
  if (!document.is_object()) throw std::runtime_error(Format("a JSON {0}, not an object", document.type_name()));
  RemoteConfigValues values;
  for (const auto& [key, value] : document.items()) values.emplace(key, ValueText(key, value));
  return values;
}

}  // namespace engine
