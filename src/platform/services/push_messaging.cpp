/*
 * Both registrations log that nothing will arrive and drop the callback, so callers can register
 * as usual and are simply never called.
 */
#include "platform/services/push_messaging.h"

#include "platform/log/log.h"

namespace engine {

void PushMessaging::OnTokenReceived(std::function<void(const std::string& token)>) {
  log::Info("Push messaging is not available on this desktop; no push token will arrive");
}

void PushMessaging::OnMessageReceived(std::function<void(const PushMessage& message)>) {
  log::Info("Push messaging is not available on this desktop; no push message will arrive");
}

}  // namespace engine
