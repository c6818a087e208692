/*
 * Writes the session start, events and ad revenue as JSON lines and repeats them in shorter form
 * in the log. A filled config_ is what marks the service as started: Start sets it once, and both
 * tracking calls ask RefuseBeforeStart before they do anything else. The two ids are fetched when
 * first needed and then cached, and Start needs both for its record.
 */
#include "platform/services/attribution_service.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/log/format.h"
#include "platform/log/log.h"
#include "platform/services/stored_id.h"

namespace engine {
namespace {

// The first two characters and a fixed-length mask: enough to tell tokens apart, not to use one.
std::string MaskToken(std::string_view token) {
  // Two characters or fewer would be shown whole, so they give the mask alone; "abcdef" gives
  // "ab****".
  if (token.size() <= 2) return "****";
  return std::string(token.substr(0, 2)) + "****";
}

}  // namespace

// folder_ takes its copy before records_ moves from the parameter, because it is declared first.
AttributionService::AttributionService(DataFolder folder)
    : folder_(folder), records_(std::move(folder), "attribution.jsonl") {}

void AttributionService::Start(const AttributionConfig& config) {
  // Checked before anything changes, so a wrong value leaves the service not started. It also
  // comes before the test for a second start, which therefore throws too if its environment is
  // wrong.
  if (config.environment != "sandbox" && config.environment != "production") {
    throw std::invalid_argument("Attribution environment must be sandbox or production, not \"" +
                                config.environment + "\"");
  }
  if (started()) {
    log::Warning("Attribution is already started; a second start is ignored");
    return;
  }
  // From here started() is true. config_ keeps the full app token; the record and the log line get
  // only the masked one.
  config_ = config;
  const std::string masked = MaskToken(config.appToken);
  records_.Append({{"kind", "start"},
                   {"app_token", masked},
                   {"environment", config.environment},
                   {"verbose_log", config.verboseLog},
                   {"send_in_background", config.sendInBackground},
                   {"launch_deferred_deeplink", config.launchDeferredDeeplink},
                   {"url_strategy", config.urlStrategy},
                   {"advertising_id", AdvertisingId()},
                   {"device_id", DeviceId()}});
  log::Info(Format("Attribution started: app {0}, {1}", masked, config.environment));
}

void AttributionService::TrackEvent(std::string_view eventToken) {
  if (RefuseBeforeStart("event")) return;
  records_.Append({{"kind", "event"}, {"event_token", eventToken}});
  log::Info("Attribution event " + std::string(eventToken));
}

void AttributionService::TrackAdRevenue(std::string_view source, double revenue, std::string_view currency,
                                        std::string_view network, std::string_view adUnit,
                                        std::string_view placement) {
  if (RefuseBeforeStart("ad revenue")) return;
  // JSON has no number for NaN or infinity, and the library would write null in its place. Zero
  // and negative amounts pass.
  if (!std::isfinite(revenue)) {
    log::Warning(Format("Attribution ad revenue from {0} is not a number; dropped", source));
    return;
  }
  records_.Append({{"kind", "ad_revenue"},
                   {"source", source},
                   {"revenue", revenue},
                   {"currency", currency},
                   {"network", network},
                   {"ad_unit", adUnit},
                   {"placement", placement}});
  log::Info(Format("Attribution ad revenue {0} {1} from {2} ({3}, unit {4})", revenue, currency, source, network,
                   adUnit));
}

// Works before Start as well. This id and the device id are stored under separate names, so each
// is kept on its own.
std::string AttributionService::AdvertisingId() {
  if (!advertisingId_) advertisingId_ = StoredId(folder_, "attribution_advertising_id");
  return *advertisingId_;
}

std::string AttributionService::DeviceId() {
  if (!deviceId_) deviceId_ = StoredId(folder_, "attribution_device_id");
  return *deviceId_;
}

// True means the caller must return without recording; `what` only names the dropped call in the
// warning.
bool AttributionService::RefuseBeforeStart(std::string_view what) const {
  if (started()) return false;
  log::Warning("Attribution is not started; " + std::string(what) + " dropped");
  return true;
}

}  // namespace engine
