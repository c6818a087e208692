/*
 * Chains the start-up steps: a delayed call loads the game manager, its callback starts the
 * loaders, and their reports raise a shared count until the last one may start the game.
 */
#include "flow/loading_manager.h"

#include "flow/game_manager.h"
#include "flow/loading.h"
#include "foundation/component_extensions.h"
#include "services/ads_manager.h"

namespace tt {

void LoadingManager::Start() {
  ComponentExtensions::Invoke(*this, [this] { LoadGameManager(); }, 0.1f);
}

void LoadingManager::LoadGameManager() {
  GameManager::instance()->Load([this] { OnGameManagerLoaded(); });
}

void LoadingManager::OnGameManagerLoaded() {
  // Reset before the first Load, because a loader may report before its Load returns.
  _scriptsLoaded = 0;
  // Loaders may report after this scene is gone: they call back through a handle.
  const engine::Ref<LoadingManager> self(this);
  for (const engine::Ref<engine::GameObject>& loader : ToLoad) {
    loader->GetComponent<ILoading>()->Load([self] {
      if (self) self->OnScriptLoaded();
    });
  }
}

void LoadingManager::OnScriptLoaded() {
  ++_scriptsLoaded;
  if (_scriptsLoaded < static_cast<int>(ToLoad.size())) return;
  AdsManager* ads = AdsManager::instance();
  if (!ads->IsGdprOpen()) ads->StartGame(0);
}

}  // namespace tt
