/*
 * Creates the start-up objects in the given world and wires them together: the ads manager
 * receives the consent window, which is built under its own transform, and the loading manager
 * receives the list of objects to load.
 */
#include "content/loading_scene.h"

#include "content/consent_window.h"
#include "flow/game_manager.h"
#include "flow/loading_manager.h"
#include "flow/remote_config.h"
#include "platform/core/world.h"
#include "services/ads_manager.h"
#include "services/events_manager.h"
#include "services/gdpr_controller.h"
#include "services/sdk_manager.h"

namespace tt {

void BuildLoadingScene(engine::World& world) {
  world.CreateGameObject("GameManager").AddComponent<GameManager>();

  engine::GameObject& ads = world.CreateGameObject("AdsManager");
  ads.AddComponent<AdsManager>().GDPRController = BuildConsentWindow(world, ads.transform());
  engine::GameObject& sdk = world.CreateGameObject("SDKManager");
  sdk.AddComponent<SDKManager>();
  engine::GameObject& remote = world.CreateGameObject("RemoteConfig");
  remote.AddComponent<RemoteConfig>();
  world.CreateGameObject("EventsManager").AddComponent<EventsManager>();

  // The ads, SDK and remote objects must be created before this, because the list refers to them.
  world.CreateGameObject("LoadingManager").AddComponent<LoadingManager>().ToLoad = {ads, sdk, remote};
}

}  // namespace tt
