#pragma once

#include <string>
#include <string_view>

namespace engine {

// An http:// or https:// URL split the way an HTTP client needs it.
struct HttpUrl {
  bool secure = false;  // https
  std::string host;     // an IPv6 literal without its brackets
  int port = 0;         // 80 or 443 unless given
  std::string target;   // path and query for the request line, never empty; the fragment is dropped

  bool operator==(const HttpUrl&) const = default;
};

// Accepts lower-case "http://" and "https://" URLs of printable ASCII only, so that nothing in
// them can reach the request as a line break or a header. User info ("name:key@host") is refused:
// it would end up in logs. Throws std::invalid_argument with the reason.
HttpUrl ParseHttpUrl(std::string_view url);

// The URL without user info, query and fragment, which may carry keys that must stay out of logs.
std::string UrlForLog(std::string_view url);

}  // namespace engine
