#pragma once

#include "flow/game_state.h"
#include "flow/singleton_behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace tt {

// On the game's first level, shows the hint of the current stage while the level waits for a
// route and hides it while the army moves. The hints themselves are scene objects.
class TutorialManager : public SingletonBehaviour<TutorialManager> {
 public:
  engine::Ref<engine::GameObject> L0P0;  // the first stage's hint
  engine::Ref<engine::GameObject> L0P1;  // only ever hidden
  engine::Ref<engine::GameObject> L0P2;  // the second stage's hint
  engine::Ref<engine::GameObject> L0P3;  // only ever hidden

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnGameStateChange(GameState gameState, GameState previousGameState);

 private:
  static void Show(const engine::Ref<engine::GameObject>& hint, bool shown);
  void HideAll();

  // 0 while the tutorial runs in this play, -1 when it is off.
  int _stage = -1;
};

}  // namespace tt
