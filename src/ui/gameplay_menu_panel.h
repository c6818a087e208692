#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "flow/game_state.h"
#include "flow/singleton_behaviour.h"
#include "foundation/once_in_seconds.h"
#include "platform/core/game_object.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "ui/badge_punch.h"
#include "ui/press_release_events.h"
#include "ui/world_to_ui_panel.h"

namespace tt {

// The gameplay screen's content: the power labels over both armies, the stage markers with the
// level numbers, home (behind a confirmation), restart and skip-for-an-ad, the coin pops, the
// perfect banner and the hold-to-speed-up control. It follows the game states from its creation
// on, also while the screen is hidden; showing the screen is the panel system's.
class GameplayMenuPanel : public SingletonBehaviour<GameplayMenuPanel> {
 public:
  engine::Ref<WorldToUIPanel> PlayerPowerPanel;
  engine::Ref<engine::Text> PlayerPowerTxt;
  engine::Ref<WorldToUIPanel> EnemyPowerPanel;
  engine::Ref<engine::Text> EnemyPowerTxt;
  // Swell the badges when their numbers fall.
  engine::Ref<BadgePunch> PlayerPowerPunch;
  engine::Ref<BadgePunch> EnemyPowerPunch;
  engine::Ref<engine::GameObject> SpeedUpPanel;
  // Held down: the game runs at double speed.
  engine::Ref<PressReleaseEvents> SpeedUpButton;
  engine::Ref<engine::Text> CurrentLevelText;
  engine::Ref<engine::Text> NextLevelText;
  // Indexed by stage index; as many as the longest level has stages.
  std::vector<engine::Ref<engine::Image>> Stages;
  engine::Ref<engine::Image> BossStage;
  // Canvas units between the centres of the shown markers, laid out as a centred row; 0 leaves
  // them where they are.
  float StageSpacing = 0;
  glm::vec4 StageActiveColor{1};
  glm::vec4 StageDoneColor{1};
  glm::vec4 StageWaitingColor{1};
  engine::Ref<engine::Button> HomeButton;
  engine::Ref<engine::Button> RestartButton;
  engine::Ref<engine::Button> SkipButton;
  std::vector<engine::Ref<engine::Graphic>> SkipButtonGraphics;
  glm::vec4 InactiveColor{0.5f, 0.5f, 0.5f, 1};
  engine::Ref<engine::GameObject> ConfirmationPanel;
  engine::Ref<engine::Button> ConfirmationYesButton;
  engine::Ref<engine::Button> ConfirmationNoButton;
  // Coins are made under it, positioned from its centre.
  engine::Ref<engine::RectTransform> CoinsHolderPanel;
  // The assets tuning's screen coin; it removes itself after its flight.
  engine::Prefab UICoinTemplate;
  engine::Ref<engine::GameObject> PerfectPanel;
  engine::Ref<engine::Text> PerfectText;

  void Awake() override;
  void OnDestroy() override;

  void UpdatePowerLevel(int powerLevel);
  // 0 hides the label: no enemy group is targeted.
  void UpdateEnemyLevel(int powerLevel);
  void ShowPlayerPowerLevel(bool show);
  void SetupProgressPanel();
  // A coin rises from the scene point and shrinks away, then `coinValue` goes to the balance.
  void AddCoinOnPosition(glm::vec3 worldPos, int coinValue);
  // A coin flies from the balance to the scene point; decoration only.
  void SpendCoinOnPosition(glm::vec3 worldPos);
  void ShowPerfect(int pathLength);
  void OnSpeedupDown();
  void OnSpeedupUp();

 private:
  void OnGameStateChange(const GameState& state, const GameState& previous);
  void OnStageCompleted(int stage);
  void OnYardstickStart();
  void SetButtonsInteractable(bool interactable);
  void TintSkipButton(glm::vec4 color);
  void EnableButtons();
  void HideStageMarkers();
  // The marker of stage index `stage`: the boss marker for a boss level's last stage.
  engine::Image* MarkerOf(int stage) const;
  static void Tint(engine::Image* marker, glm::vec4 color);
  // In the centred row of `shown` markers.
  void PlaceMarker(engine::Image& marker, int index, int shown) const;
  void SkipLevel();
  // A coin's anchoredPosition at a window pixel (top-left origin): canvas units from the holder's
  // centre. Needs the holder.
  glm::vec2 CoinHolderPosition(glm::vec2 pixel) const;
  // Where the balance sits: 150 window pixels in from the top-right corner.
  glm::vec2 CoinEndPos() const;
  engine::Routine PerfectSequence(int pathLength);

  bool _listening = false;
  bool _isBoss = false;
  int _currentStage = 0;
  int _shownPower = -1;
  int _shownEnemyPower = -1;
  OnceInSeconds _audioTimer{1};
};

}  // namespace tt
