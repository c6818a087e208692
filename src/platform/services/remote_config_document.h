#pragma once

#include <string_view>

#include "platform/services/remote_config_value.h"

namespace engine {

// The values of a downloaded document: one JSON object whose members hold strings, numbers or
// booleans, kept as text the way remote configuration services deliver them ("true", "42",
// "2.5"). Anything else throws std::runtime_error with the reason, so a bad document replaces
// nothing.
RemoteConfigValues ParseRemoteConfigDocument(std::string_view body);

}  // namespace engine
