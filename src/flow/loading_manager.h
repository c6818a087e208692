#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace tt {

// Runs start-up in the loading scene: reads the save file 0.1 s after it starts, then starts
// every loader of ToLoad at once and, when all have reported back and the consent window is
// not open, has the game scene loaded.
class LoadingManager : public engine::Component {
 public:
  // Scene objects that each carry one ILoading component, started in this order.
  std::vector<engine::Ref<engine::GameObject>> ToLoad;

  void Start() override;

 private:
  void LoadGameManager();
  void OnGameManagerLoaded();
  void OnScriptLoaded();

  int _scriptsLoaded = 0;
};

}  // namespace tt
