#include "platform/services/remote_config_source.h"

#include <filesystem>
#include <stdexcept>
#include <utility>

#include "platform/net/http_url.h"
#include "platform/storage/bounded_file_read.h"

namespace engine {
namespace {

bool IsHttp(std::string_view source) { return source.starts_with("http://") || source.starts_with("https://"); }

}  // namespace

std::string ReadRemoteConfigSource(std::string_view source, const HttpGetLimits& limits, std::stop_token stop) {
  if (IsHttp(source)) return HttpGet(source, limits, std::move(stop));
  // Anything else with a scheme is a typo or a URL we cannot fetch, never a file name.
  if (source.find("://") != std::string_view::npos) throw std::invalid_argument("not an http:// or https:// URL");
  return ReadBoundedFile(std::filesystem::path(source), limits.maxBodyBytes);
}

std::string RemoteConfigSourceForLog(std::string_view source) {
  return source.find("://") != std::string_view::npos ? UrlForLog(source) : std::string(source);
}

}  // namespace engine
