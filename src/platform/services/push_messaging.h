#pragma once

#include <functional>
#include <map>
#include <string>

namespace engine {

struct PushMessage {
  std::string from;  // the sender
  std::string title;
  std::string body;
  std::map<std::string, std::string> data;
};

// Push notifications. A desktop has no push service, so no token and no message ever arrive and
// the callbacks are not kept. Whatever a token is, it is never written to the log.
class PushMessaging {
 public:
  void OnTokenReceived(std::function<void(const std::string& token)> callback);
  void OnMessageReceived(std::function<void(const PushMessage& message)> callback);
};

}  // namespace engine
