#pragma once

#include <optional>
#include <string_view>

#include "foundation/kz_time.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace tt {

class AdsDebugPanel;

// The hidden developer panel: five quick taps on its opener show it; it unlocks every skin, adds
// coins, jumps to a level and shows the ad network's debugger. A remote switch can take the
// opener away. Nothing here saves; the changes reach the disk at the game's next save point.
// It sits on an object that stays active, since its frame check times the opener's taps.
class CheatPanel : public engine::Component {
 public:
  // Taps closer than this, in seconds of real time, count towards opening.
  static constexpr float kTapGap = 1.0f;
  static constexpr int kTapsToOpen = 5;

  engine::Ref<engine::GameObject> Panel;
  engine::Ref<engine::Button> OpenPanelButton;
  engine::Ref<engine::Button> AllSkinsButton;
  engine::Ref<engine::Button> VcButton;
  engine::Ref<engine::InputField> VcInputField;
  engine::Ref<engine::Button> LevelButton;
  engine::Ref<engine::InputField> LevelInputField;
  engine::Ref<engine::Button> AdsDebugButton;
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<tt::AdsDebugPanel> AdsDebugPanel;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  void OpenPanelClick();
  // Appends every shop item not yet owned, in list order, and announces the owned count.
  void UnlockAllSkins();
  void AddVc();
  // The typed number is the level as the player sees it; 0 and below give the first level.
  void ChangeLevel();
  void ShowAdsDebug();

 private:
  void GetRemoteConfig();

  bool _cheatButtonEnabled = true;
  int _clickCounter = 0;
  KZTime _clickTimer;
  bool _listening = false;
};

// A whole decimal number as typed: optional sign, white space around it allowed; nothing for
// any other text or a number outside int.
std::optional<int> ParseWholeNumber(std::string_view text);

}  // namespace tt
