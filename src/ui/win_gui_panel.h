#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "flow/game_state.h"
#include "presentation/rate_limited_sound.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/roulette.h"

namespace tt {

class RateMe;

// The win screen's content: banks the level's coins, plain with the no-thanks button or
// multiplied by the swinging roulette for a rewarded ad, flies coins to the top-right corner,
// credits them and returns to the menu. Listens from its creation to its destruction; set the
// fields before its object first becomes active.
class WinGuiPanel : public engine::Component {
 public:
  engine::Ref<RateMe> RateBox;                // optional
  engine::Ref<engine::GameObject> Arrow;      // turned about its z axis
  float MaxAngle = 60;                        // degrees either side of straight up
  float ArrowSpeed = 120;                     // degrees per second of game time
  std::vector<RouletteMultiplier> Multipliers;  // searched in this order
  engine::Ref<engine::Button> RvButton;
  engine::Ref<engine::Text> MultiplierText;
  engine::Ref<engine::Text> MultipliedCoinsText;
  engine::Ref<engine::Button> NoThanksButton;  // shown and hidden with its parent, the button's root
  engine::Ref<engine::Text> NoThanksCoinsText;
  glm::vec4 MultiplierActiveColor{1};
  glm::vec4 MultiplierInactiveColor{1};
  engine::Ref<engine::RectTransform> CoinsHolderPanel;  // pivot in its middle
  float ShowNoThanksAfter = 2;  // seconds of game time; the remote value replaces it
  engine::Prefab CoinTemplate;  // the flying coin, which removes itself after its flight

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void ShowRv();
  void NoThanksClick();
  // The selected sector's multiplier; final once a choice is made.
  int Multiplier() const { return _currentMultiplier.Multiplier; }
  // The ad of the last claim paid out.
  bool RvWatched() const { return _rvWatched; }

 private:
  void OnGameStateChange(const GameState& state, const GameState& previous);
  void OnRemoteConfigsLoaded();
  void EnterWin();
  void ShowNoThanks();
  void SwingRoulette();
  void OnRewarded();
  void ProceedWithNoReward();
  // Flies `flyingCoins` coins from the no-thanks button, then credits `coins` and returns to
  // the menu as they land.
  void PayOut(int coins, int flyingCoins);
  // `uiPos` in the coin holder's canvas units from its middle.
  void AddCoinOnPosition(glm::vec2 uiPos);
  glm::vec2 NoThanksPosition() const;
  void SetNoThanksVisible(bool visible);

  RouletteMultiplier _currentMultiplier;
  bool _rouletteActive = false;
  bool _rouletteClockwise = true;  // towards -MaxAngle
  bool _buttonClicked = false;
  bool _rvWatched = false;
  RateLimitedSound _audioTimer{Sound::CoinsCollected, 1};
  RateLimitedSound _audio2Timer{Sound::CoinsFly, 1};
  bool _listening = false;
};

}  // namespace tt
