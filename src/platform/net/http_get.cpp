/*
 * Fetches one URL with a blocking GET and returns the body, or throws with a reason. The URL is
 * parsed first, then a plain or TLS client is set up with the limits before the request starts.
 * During the transfer two callbacks decide whether to go on, sharing body and refusal with HttpGet
 * by reference. Afterwards a refusal of our own takes precedence over the library's error.
 */
#include "platform/net/http_get.h"

#include <memory>
#include <stdexcept>

#include <httplib.h>

#include "platform/log/format.h"
#include "platform/net/http_url.h"

namespace engine {
namespace {

constexpr int kOk = 200;

std::unique_ptr<httplib::ClientImpl> MakeClient(const HttpUrl& url) {
  if (url.secure) return std::make_unique<httplib::SSLClient>(url.host, url.port);
  return std::make_unique<httplib::ClientImpl>(url.host, url.port);
}

// httplib names its errors with bare words ("Read"), too terse for a log line.
std::string Describe(httplib::Error error) {
  switch (error) {
    case httplib::Error::Connection:
      return "cannot connect";
    case httplib::Error::ConnectionTimeout:
      return "no connection within the timeout";
    case httplib::Error::Read:
      return "no answer within the read timeout, or the connection broke";
    case httplib::Error::Write:
      return "the request could not be sent";
    case httplib::Error::SSLConnection:
      return "the TLS handshake failed";
    case httplib::Error::SSLLoadingCerts:
      return "the trusted certificates could not be loaded";
    case httplib::Error::SSLServerVerification:
      return "the server's certificate is not trusted";
    case httplib::Error::Compression:
      return "the body could not be decompressed";
    // Errors without a wording of their own still reach the caller under httplib's name.
    default:
      return "HTTP client error " + httplib::to_string(error);
  }
}

}  // namespace

std::string HttpGet(std::string_view url, const HttpGetLimits& limits, std::stop_token stop) {
  const HttpUrl parsed = ParseHttpUrl(url);
  const auto client = MakeClient(parsed);
  if (!client->is_valid()) throw std::runtime_error("the TLS client could not be set up");
  client->set_connection_timeout(limits.connectionTimeout);
  client->set_read_timeout(limits.readTimeout);
  // Sending shares the read timeout, since HttpGetLimits has no separate value for it.
  client->set_write_timeout(limits.readTimeout);
  client->set_follow_location(false);

  std::string body;
  // Set when we abort the transfer ourselves; httplib then only reports "Canceled".
  std::string refusal;
  // Runs once the headers are in and before the body, so the body of a 404 answer is not
  // collected.
  const auto acceptStatus = [&](const httplib::Response& response) {
    if (response.status == kOk) return true;
    refusal = Format("HTTP status {0}", response.status);
    return false;
  };
  const auto receive = [&](const char* data, std::size_t length) {
    // The stop token is looked at only when data arrives; while the socket is silent, the timeouts
    // bound the wait.
    if (stop.stop_requested()) {
      refusal = "stopped";
      return false;
    }
    // Subtracting cannot wrap because body never exceeds the limit, whereas adding the two sizes
    // could overflow. With a limit of 10 and 8 bytes held, a chunk of 3 is refused since 3 > 2.
    if (length > limits.maxBodyBytes - body.size()) {
      refusal = Format("the body is larger than {0} bytes", limits.maxBodyBytes);
      return false;
    }
    body.append(data, length);
    return true;
  };
  const httplib::Result result = client->Get(parsed.target, acceptStatus, receive);
  // Must come before the result check: a transfer we aborted also fails there, and its real reason
  // would be lost.
  if (!refusal.empty()) throw std::runtime_error(refusal);
  if (!result) throw std::runtime_error(Describe(result.error()));
  return body;
}

}  // namespace engine
