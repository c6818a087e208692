#pragma once

#include <filesystem>
#include <string>

#include "platform/services/ad_network.h"
#include "platform/services/ad_types.h"
#include "platform/services/ad_view.h"
#include "platform/services/analytics_service.h"
#include "platform/services/attribution_service.h"
#include "platform/services/deployment_settings.h"
#include "platform/services/haptics.h"
#include "platform/services/link_opener.h"
#include "platform/services/push_messaging.h"
#include "platform/services/remote_config_service.h"
#include "platform/storage/data_folder.h"

namespace engine {

class World;

struct ServicesOptions {
  std::string remoteConfigSource;  // "", a JSON file, or an http(s) URL
  AdFill adFill = AdFill::Fill;
  // A person closes the ads in a window; headless runs and the bot keep the simulated player.
  bool personAtScreen = false;
};

// The outside services the game reports to and reads from, with their local providers. The
// deployment settings come from <resources>/settings/deployment.json. The world must outlive
// them.
struct Services {
  Services(World& world, const DataFolder& data, const std::filesystem::path& resources,
           const ServicesOptions& options);

  DeploymentSettings settings;
  RemoteConfigService remoteConfig;
  AnalyticsService analytics;
  AttributionService attribution;
  PushMessaging push;
  Haptics haptics;
  AdNetwork ads;
  AdView adView;  // after the network it draws
  LinkOpener links;
};

}  // namespace engine
