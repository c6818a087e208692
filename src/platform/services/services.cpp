/*
 * Builds the services in the order the header declares them, which matters because adView takes
 * the ads member constructed just before it, then passes personAtScreen on to ads.
 */
#include "platform/services/services.h"

#include "platform/core/world.h"

namespace engine {

Services::Services(World& world, const DataFolder& data, const std::filesystem::path& resources,
                   const ServicesOptions& options)
    : settings(resources / "settings" / "deployment.json"),
      remoteConfig(data, options.remoteConfigSource, world.mainThread()),
      analytics(world.mainThread(), data),
      attribution(data),
      ads(world, options.adFill),
      adView(world, ads) {
  ads.SetPersonAtScreen(options.personAtScreen);
}

}  // namespace engine
