#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/json_lines_file.h"
#include "platform/storage/data_folder.h"

namespace engine {

// How the attribution service is started.
struct AttributionConfig {
  std::string appToken;
  std::string environment = "sandbox";  // or "production"
  bool verboseLog = false;
  bool sendInBackground = false;
  bool launchDeferredDeeplink = false;
  std::string urlStrategy;  // "india", "china", or empty for the service's default
};

// Install attribution and revenue tracking, kept locally: the session start, events and ad
// revenue are lines of "attribution.jsonl" in the data folder and info lines of the log. The app
// token appears in both only as its first two characters. Main thread only.
class AttributionService {
 public:
  explicit AttributionService(DataFolder folder);

  // The environment is "sandbox" or "production"; anything else throws std::invalid_argument.
  // A second start is ignored with a warning.
  void Start(const AttributionConfig& config);
  // What the service was started with, for callers' tests; empty before Start.
  const std::optional<AttributionConfig>& config() const { return config_; }
  bool started() const { return config_.has_value(); }

  // Before Start, tracking calls are dropped with a warning.
  void TrackEvent(std::string_view eventToken);
  // `revenue` is in `currency` (an ISO 4217 code such as "USD") for one impression; a
  // non-finite amount is dropped with a warning.
  void TrackAdRevenue(std::string_view source, double revenue, std::string_view currency,
                      std::string_view network, std::string_view adUnit, std::string_view placement);

  // Made on first use and kept in the data folder, so they stay the same across runs.
  std::string AdvertisingId();
  std::string DeviceId();

 private:
  bool RefuseBeforeStart(std::string_view what) const;

  DataFolder folder_;
  JsonLinesFile records_;
  std::optional<AttributionConfig> config_;
  std::optional<std::string> advertisingId_;
  std::optional<std::string> deviceId_;
};

}  // namespace engine
