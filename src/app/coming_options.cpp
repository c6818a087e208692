/*
 * Logs a warning for each option in a small table that was given; covering another option takes
 * one more row.
 */
#include "app/coming_options.h"

#include <string_view>
#include <utility>

#include "platform/log/format.h"
#include "platform/log/log.h"

namespace tt {

void WarnAboutComingOptions(const Options& options) {
  const std::pair<std::string_view, bool> given[] = {
      {"--autoplay", options.autoplay.has_value()},
  };
  for (const auto& [name, isGiven] : given) {
    if (isGiven) engine::log::Warning(engine::Format("{0} is not available in this build yet", name));
  }
}

}  // namespace tt
