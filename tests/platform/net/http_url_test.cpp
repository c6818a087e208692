#include "platform/net/http_url.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(HttpUrlTest, SplitsWhatTheClientNeeds) {
  struct Case {
    const char* url;
    HttpUrl expected;
  };
  const Case cases[] = {
      {"http://127.0.0.1:8080/config.json", {false, "127.0.0.1", 8080, "/config.json"}},
      {"https://config.example.com", {true, "config.example.com", 443, "/"}},
      {"http://example.com", {false, "example.com", 80, "/"}},
      {"https://example.com/a/b?key=1&x=2#part", {true, "example.com", 443, "/a/b?key=1&x=2"}},
      {"http://example.com?key=1", {false, "example.com", 80, "/?key=1"}},
      {"http://[::1]:9000/c", {false, "::1", 9000, "/c"}},
      {"http://[::1]/c", {false, "::1", 80, "/c"}},
      {"http://example.com:65535/", {false, "example.com", 65535, "/"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(ParseHttpUrl(c.url), c.expected);
  }
}

TEST(HttpUrlTest, RefusesWhatCouldMisleadTheRequest) {
  struct Case {
    std::string url;
    const char* reason;
  };
  const Case cases[] = {
      {"ftp://example.com/c", "not an http"},
      {"HTTP://example.com/c", "not an http"},
      {"http://", "no host"},
      {"http://:8080/c", "no host"},
      {"http://example.com:0/", "port"},
      {"http://example.com:65536/", "port"},
      {"http://example.com:80a/", "port"},
      {"http://example.com:/", "port"},
      {"http://example.com:-1/", "port"},
      {"http://user:key@example.com/c", "user info"},
      {"http://exa%6dple.com/c", "host"},
      {"http://[::1/c", "unclosed"},
      {"http://[::1]x/c", "after the IPv6"},
      {"http://example.com/a b", "printable ASCII"},
      {"http://example.com/c\r\nX-Injected: 1", "printable ASCII"},
      {std::string("http://example.com/c\0d", 22), "printable ASCII"},
      {"http://example.com/\xc3\xa9", "printable ASCII"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    try {
      ParseHttpUrl(c.url);
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& error) {
      EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
    }
  }
}

TEST(HttpUrlTest, LogFormDropsUserInfoQueryAndFragment) {
  struct Case {
    const char* url;
    const char* expected;
  };
  const Case cases[] = {
      {"https://example.com/config.json?key=secret", "https://example.com/config.json"},
      {"https://user:secret@example.com/c", "https://example.com/c"},
      {"https://user:secret@example.com", "https://example.com"},
      {"http://example.com/c#secret", "http://example.com/c"},
      {"http://example.com/mail@home", "http://example.com/mail@home"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    EXPECT_EQ(UrlForLog(c.url), c.expected);
  }
}

}  // namespace
}  // namespace engine
