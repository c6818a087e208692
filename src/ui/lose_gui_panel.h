#pragma once

#include <cstdint>

#include "flow/game_state.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace tt {

// The lose screen's content: a revive for a rewarded ad, and after a delay (at once when no ad is
// ready) the way back to the menu. It reacts to the lose state at once; the panel system shows
// the screen after a delay of its own. Lives on the screen's root, which stays active, so it
// registers at creation; set the parts before its object first becomes active.
class LoseGuiPanel : public engine::Component {
 public:
  engine::Ref<engine::Button> RvButton;
  engine::Ref<engine::Text> RvButtonText;
  engine::Ref<engine::Button> NoThanksButton;
  // Carries NoThanksButton's whole look; shown and hidden in its place.
  engine::Ref<engine::GameObject> NoThanksButtonView;
  // Seconds of game time from the lose state to NoThanksButton; the remote value once it arrives.
  float ShowNoThanksAfter = 2.0f;

  void Awake() override;
  void OnDestroy() override;

  void ShowRv();
  void NoThanksClick();

 private:
  void OnGameStateChange(const GameState& state, const GameState& previous);
  void OnRemoteConfigLoaded();
  void ShowNoThanks(std::uint64_t entry);
  void SetNoThanksShown(bool shown);

  bool _buttonClicked = false;
  bool _rvWatched = false;
  bool _listening = false;
  // Counts entries into the lose state, so a delayed show meant for an earlier one does nothing.
  std::uint64_t _entries = 0;
};

}  // namespace tt
