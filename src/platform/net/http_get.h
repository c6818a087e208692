#pragma once

#include <chrono>
#include <cstddef>
#include <stop_token>
#include <string>
#include <string_view>

namespace engine {

struct HttpGetLimits {
  std::chrono::milliseconds connectionTimeout{5000};
  // For each wait on the socket, not for the whole transfer.
  std::chrono::milliseconds readTimeout{5000};
  // After decompression, so a small compressed answer cannot grow past it either.
  std::size_t maxBodyBytes = 1024 * 1024;
};

// The body of a 200 answer to a GET of an http:// or https:// URL (see ParseHttpUrl). Redirects
// are not followed: they count as another status. https checks the server's certificate against
// the system's trusted authorities. Blocks, so worker threads only; a stop request ends the
// transfer at its next chunk. Throws std::invalid_argument for a bad URL and std::runtime_error
// with the reason for everything else; reasons never contain the URL.
std::string HttpGet(std::string_view url, const HttpGetLimits& limits, std::stop_token stop);

}  // namespace engine
