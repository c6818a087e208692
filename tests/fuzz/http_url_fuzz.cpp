// URLs from the command line and from remote configuration, as the HTTP client splits them and as
// the log shows them.
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "fuzz/fuzz_require.h"
#include "platform/net/http_url.h"

// Checks the logged form for any input, and the parsed form only for input the parser accepts.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using tt::fuzz::Require;
  const std::string_view input(reinterpret_cast<const char*>(data), size);

  const std::string logged = engine::UrlForLog(input);
  Require(logged.find_first_of("?#") == std::string::npos, "the logged URL has no query or fragment");
  if (const std::size_t scheme = logged.find("://"); scheme != std::string::npos) {
    const std::size_t authority = scheme + 3;
    const std::size_t path = logged.find('/', authority);
    // The authority ends at the next slash or at the end of the text, so an @ later in the path is
    // allowed.
    Require(logged.substr(authority, path == std::string::npos ? path : path - authority).find('@') == std::string::npos,
            "the logged URL has no user info");
  }

  engine::HttpUrl url;
  try {
    url = engine::ParseHttpUrl(input);
  } catch (const std::invalid_argument&) {
    // Refusing with this exception is a valid outcome; any other type escapes and ends the run.
    return 0;
  }
  Require(!url.host.empty(), "a parsed URL has a host");
  Require(url.port >= 1 && url.port <= 65535, "a parsed URL has a port");
  Require(url.target.starts_with('/') && url.target.find('#') == std::string::npos, "the target is a path");
  // Rules out spaces, control characters, DEL and bytes above it, whether char is signed or not.
  for (const char c : url.target + url.host) Require(c > ' ' && c < '\x7f', "nothing unprintable reaches a request");
  // The parts written out again name the same place.
  const std::string host = url.host.find(':') == std::string::npos ? url.host : "[" + url.host + "]";
  // A host with colons, such as ::1, needs its brackets back, or the port could not be told apart.
  const std::string again =
      (url.secure ? "https://" : "http://") + host + ":" + std::to_string(url.port) + url.target;
  Require(engine::ParseHttpUrl(again) == url, "a parsed URL written out parses the same");
  return 0;
}
