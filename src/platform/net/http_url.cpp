/*
 * Splits an http or https URL into the parts a client needs, and separately shortens URLs for the
 * log. ParseHttpUrl checks the characters, takes the scheme with its default port, hands the
 * authority to SplitAuthority and keeps the remainder as the request target. Every refusal is a
 * std::invalid_argument whose text leaves out the URL. UrlForLog does not use the parser, so it
 * also accepts text that ParseHttpUrl would refuse.
 */
#include "platform/net/http_url.h"

#include <charconv>
#include <stdexcept>
#include <system_error>

namespace engine {
namespace {

constexpr std::string_view kHttp = "http://";
constexpr std::string_view kHttps = "https://";

[[noreturn]] void Refuse(std::string_view reason) { throw std::invalid_argument(std::string(reason)); }

bool IsPrintableAscii(std::string_view text) {
  for (const char c : text) {
    // Bytes above 0x7f are caught on either kind of platform: they are negative where char is
    // signed and fail the second test where it is unsigned. Line breaks fall under the first test,
    // so none can end up in the request target.
    if (c <= ' ' || c >= '\x7f') return false;
  }
  return true;
}

bool IsHostName(std::string_view host) {
  for (const char c : host) {
    const bool allowed =
        (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_';
    if (!allowed) return false;
  }
  return true;
}

bool IsIpv6Literal(std::string_view host) {
  for (const char c : host) {
    const bool allowed =
        (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') || c == ':' || c == '.';
    if (!allowed) return false;
  }
  return true;
}

int ParsePort(std::string_view digits) {
  int port = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
  // Empty digits give an error code, "80x" stops before the end, and "-1" parses but fails the
  // range test.
  if (error != std::errc() || end != digits.data() + digits.size() || port < 1 || port > 65535) {
    Refuse("the port must be a number from 1 to 65535");
  }
  return port;
}

// Host and port of the authority ("host", "host:8080", "[::1]:8080").
void SplitAuthority(std::string_view authority, HttpUrl& url) {
  if (authority.find('@') != std::string_view::npos) Refuse("user info in the URL is not supported");
  std::string_view host;
  std::string_view rest;
  if (authority.starts_with('[')) {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos) Refuse("unclosed '[' in the host");
    // The brackets are dropped, so "[::1]:8080" gives host "::1" and leaves ":8080" in rest.
    host = authority.substr(1, close - 1);
    rest = authority.substr(close + 1);
    if (!rest.empty() && !rest.starts_with(':')) Refuse("text after the IPv6 address");
    if (host.empty() || !IsIpv6Literal(host)) Refuse("not an IPv6 address between '[' and ']'");
  } else {
    const std::size_t colon = authority.find(':');
    host = authority.substr(0, colon);
    // rest keeps its colon, so "host:" differs from "host": the first is refused for its empty
    // port, the second keeps the scheme's default.
    rest = colon == std::string_view::npos ? std::string_view() : authority.substr(colon);
    if (host.empty()) Refuse("no host");
    if (!IsHostName(host)) Refuse("the host has characters a host name cannot have");
  }
  url.host = std::string(host);
  // Relies on the caller having already stored the default port in url.
  if (!rest.empty()) url.port = ParsePort(rest.substr(1));
}

}  // namespace

HttpUrl ParseHttpUrl(std::string_view url) {
  if (!IsPrintableAscii(url)) Refuse("the URL must be printable ASCII without spaces");
  HttpUrl parsed;
  std::string_view rest;
  if (url.starts_with(kHttps)) {
    parsed.secure = true;
    parsed.port = 443;
    rest = url.substr(kHttps.size());
  } else if (url.starts_with(kHttp)) {
    parsed.port = 80;
    rest = url.substr(kHttp.size());
  } else {
    Refuse("not an http:// or https:// URL");
  }
  // A query or fragment can follow the host without a slash, so all three characters end the
  // authority.
  const std::size_t authorityEnd = rest.find_first_of("/?#");
  SplitAuthority(rest.substr(0, authorityEnd), parsed);
  std::string_view target = authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);
  // A fragment is meant for the client alone and is not part of an HTTP request. When there is no
  // '#', find gives npos and substr keeps everything.
  target = target.substr(0, target.find('#'));
  parsed.target = target.starts_with('/') ? std::string(target) : "/" + std::string(target);
  return parsed;
}

std::string UrlForLog(std::string_view url) {
  std::string_view kept = url.substr(0, url.find_first_of("?#"));
  const std::size_t schemeEnd = kept.find("://");
  if (schemeEnd == std::string_view::npos) return std::string(kept);
  const std::size_t authorityStart = schemeEnd + 3;
  const std::size_t authorityEnd = kept.find('/', authorityStart);
  // The search stays within the authority, so an '@' in the path is kept. Taking the last one
  // removes the whole user info even when it contains an '@' itself.
  const std::size_t at = kept.substr(0, authorityEnd).rfind('@');
  if (at == std::string_view::npos || at < authorityStart) return std::string(kept);
  return std::string(kept.substr(0, authorityStart)) + std::string(kept.substr(at + 1));
}

}  // namespace engine
