#pragma once

#include <stop_token>
#include <string>
#include <string_view>

#include "platform/net/http_get.h"

namespace engine {

// The document behind a source: an http:// or https:// URL (HttpGet), or else a path to a file,
// read under the same size limit. Blocks, so worker threads only. Throws std::exception with the
// reason.
std::string ReadRemoteConfigSource(std::string_view source, const HttpGetLimits& limits, std::stop_token stop);

// How a source appears in the log: URLs lose their user info and query, which may carry keys.
std::string RemoteConfigSourceForLog(std::string_view source);

}  // namespace engine
