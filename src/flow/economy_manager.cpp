/*
 * Keeps typed copies of the remote economy settings: each announcement that remote values have
 * loaded reads the four fields again, and they hold zeros or nothing until the first reading.
 */
#include "flow/economy_manager.h"

#include "flow/remote_config.h"
#include "foundation/message.h"
#include "foundation/messenger.h"

namespace tt {

void EconomyManager::OnEnable() {
  Messenger<>::AddListener(Message::RemoteConfigsLoaded, this, &EconomyManager::OnRemoteConfigsLoaded);
  // Covers a fetch that finished before the listener was added.
  if (RemoteConfig::DataFetched) OnRemoteConfigsLoaded();
}

void EconomyManager::OnDisable() {
  Messenger<>::RemoveListener(Message::RemoteConfigsLoaded, this, &EconomyManager::OnRemoteConfigsLoaded);
}

void EconomyManager::OnRemoteConfigsLoaded() {
  LevelRewardRange = RemoteConfig::GetRange(RemoteConfig::LevelRewardRange);
  // The bush ranges are stored under keys named for chests.
  BushesCurrencyRewardRange = RemoteConfig::GetRange(RemoteConfig::ChestRewardRange);
  BushesArmyAddPosibilities = RemoteConfig::GetBushParameters();
  BushesArmyReduceRange = RemoteConfig::GetRange(RemoteConfig::ChestReduceArmy);
}

}  // namespace tt
