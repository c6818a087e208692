// The real game's settings window, opened and switched with the pointer as a player does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/main_scene_fixture.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "level/level_stage_manager.h"
#include "level/path_point.h"
#include "level/tower.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/recording_backend.h"
#include "presentation/audio_manager.h"
#include "presentation/haptics_manager.h"
#include "ui/gui_menu_panel.h"
#include "ui/settings_panel.h"

namespace tt {
namespace {

// The settings the window announced, as "SoundToggle:off".
struct Heard {
  // Both kinds go into one list in the order they arrive, so comparing the whole list also catches
  // a repeated, missing or stray announcement.
  std::vector<std::string> log;
  void Sound(bool on) { log.push_back(std::string("SoundToggle:") + (on ? "on" : "off")); }
  void Haptics(bool on) { log.push_back(std::string("HapticsToggle:") + (on ? "on" : "off")); }
};

class SettingsTest : public test::MainSceneTest {
 protected:
  void SetUp() override {
    // Recording is opened before the base SetUp runs, so that sounds from then on reach the
    // recorder that Clicks() reads.
    world.system<engine::Audio>().Open(engine::Audio::Mode::Recording);
    MainSceneTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check the
    // lines below would go on to use a scene that may not be there.
    if (HasFatalFailure()) return;
    menu = GuiMenuPanel::instance();
    ASSERT_TRUE(menu && menu->SettingsPanel && menu->SettingsButton);
    settings = menu->SettingsPanel.Get();
    // The messenger is given the address of a member of this fixture, so TearDown has to take both
    // listeners off before heard is destroyed.
    Messenger<bool>::AddListener(Message::SoundToggle, &heard, &Heard::Sound);
    Messenger<bool>::AddListener(Message::HapticsToggle, &heard, &Heard::Haptics);
  }
  void TearDown() override {
    Messenger<bool>::RemoveListener(Message::SoundToggle, &heard, &Heard::Sound);
    Messenger<bool>::RemoveListener(Message::HapticsToggle, &heard, &Heard::Haptics);
  }
  // Judges by the canvas group because a closed window stays active in the scene. All three
  // conditions must hold, so a false result does not say which one failed; the first test
  // therefore checks blocksRaycasts on its own as well.
  bool Open() const {
    const engine::CanvasGroup& group = *settings->CanvasGroup;
    return group.alpha() == 1 && group.interactable() && group.blocksRaycasts();
  }
  // Counts over the whole recording, as nothing here clears it. Tests that tap several things
  // compare with an earlier count instead of expecting an absolute number.
  int Clicks() {
    int clicks = 0;
    for (const engine::AudioRecord& record : world.system<engine::Audio>().recorder()->records())
      clicks += record.kind == engine::AudioRecord::Kind::OneShot && record.clip.starts_with("click");
    return clicks;
  }

  GuiMenuPanel* menu = nullptr;
  SettingsPanel* settings = nullptr;
  Heard heard;
};

TEST_F(SettingsTest, TheGearOpensTheWindowAndCloseHidesItWithoutDeactivatingIt) {
  EXPECT_FALSE(Open()) << "hidden until asked for";
  EXPECT_FALSE(settings->CanvasGroup->blocksRaycasts()) << "the menu takes its taps meanwhile";
  TapOn(menu->SettingsButton->gameObject());
  EXPECT_TRUE(Open());
  TapOn(settings->ExitButton->gameObject());
  EXPECT_FALSE(Open());
  EXPECT_TRUE(settings->gameObject().activeInHierarchy());
  // One click for the gear and one for the exit button.
  EXPECT_EQ(Clicks(), 2);
  EXPECT_EQ(game->GameState(), GameState::Menu) << "the window's taps never reach the tap to play";
}

// Whatever the switches showed before, opening shows the stored settings and stores nothing.
TEST_F(SettingsTest, OpeningShowsTheStoredSettingsAndNeverChangesThem) {
  struct Case {
    bool sfxOn, hapticOn;  // stored
    bool soundShown, hapticsShown;  // the switches before opening
  };
  // In the first three cases both switches start out wrong, in the last only the haptics one.
  // Between them each switch has to be corrected in both directions.
  for (const Case c : {Case{true, true, false, false}, Case{false, true, true, false}, Case{false, false, true, true},
                       Case{true, false, true, true}}) {
    SCOPED_TRACE(testing::Message() << "stored " << c.sfxOn << c.hapticOn << ", shown " << c.soundShown << c.hapticsShown);
    // The round before left the window open, and the gear must open it afresh.
    settings->ClosePanel();
    game->Progress.sfxOn = c.sfxOn;
    game->Progress.hapticOn = c.hapticOn;
    // A notifying change would store the shown value over the setting just written, and the
    // mismatch under test would be gone.
    settings->SoundToggle->SetIsOnWithoutNotify(c.soundShown);
    settings->HapticsToggle->SetIsOnWithoutNotify(c.hapticsShown);
    heard.log.clear();
    TapOn(menu->SettingsButton->gameObject());
    ASSERT_TRUE(Open());
    EXPECT_EQ(settings->SoundToggle->isOn(), c.sfxOn);
    EXPECT_EQ(settings->HapticsToggle->isOn(), c.hapticOn);
    EXPECT_EQ(game->Progress.sfxOn, c.sfxOn);
    EXPECT_EQ(game->Progress.hapticOn, c.hapticOn);
    EXPECT_TRUE(heard.log.empty());
  }
}

TEST_F(SettingsTest, ASwitchStoresItsSettingAndAnnouncesIt) {
  TapOn(menu->SettingsButton->gameObject());
  // The setting is a pointer to member, so one loop can read either field through game->Progress.
  const struct {
    engine::Toggle* toggle;
    bool PlayerProgress::*setting;
    const char* event;
  } cases[] = {{settings->SoundToggle.Get(), &PlayerProgress::sfxOn, "SoundToggle"},
               {settings->HapticsToggle.Get(), &PlayerProgress::hapticOn, "HapticsToggle"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.event);
    heard.log.clear();
    // The first tap is expected to switch off, so the test relies on both settings being on at the
    // start.
    TapOn(c.toggle->gameObject());
    EXPECT_FALSE(game->Progress.*c.setting);
    TapOn(c.toggle->gameObject());
    EXPECT_TRUE(game->Progress.*c.setting);
    EXPECT_EQ(heard.log, (std::vector<std::string>{std::string(c.event) + ":off", std::string(c.event) + ":on"}));
  }
  EXPECT_TRUE(game->Progress.sfxOn && game->Progress.hapticOn) << "each switch changes its own setting only";
}

// Switching the sound off is silent and switching it on clicks, as the setting changes before
// the switch's click sound plays.
TEST_F(SettingsTest, TheSoundSwitchClicksOnlyWhenItTurnsTheSoundOn) {
  TapOn(menu->SettingsButton->gameObject());
  // The gear has already clicked by now, so the switch is measured from this count.
  const int opened = Clicks();
  TapOn(settings->SoundToggle->gameObject());
  EXPECT_EQ(Clicks(), opened);
  TapOn(settings->SoundToggle->gameObject());
  EXPECT_EQ(Clicks(), opened + 1);
}

// During a march: the switch silences the effects and the footsteps at once, and the footsteps
// come back with the sound.
TEST_F(SettingsTest, SoundOffSilencesEffectsAndTheRunningFootstepsAtOnce) {
  StartFromMenu();
  LevelStageManager& stage = level->CurrentStage();
  engine::Ref<PathPoint> tower;
  // The cast gives null for points that are not towers; with several towers the last one is kept.
  for (const engine::Ref<PathPoint>& point : stage.PathPoints)
    if (dynamic_cast<Tower*>(point.Get())) tower = point;
  level->SetPath({stage.StartPoint, tower});
  engine::AudioSource& footsteps = *AudioManager::instance()->FootstepsSource;
  // The footsteps must be running first, or their silence further down would prove nothing.
  ASSERT_TRUE(StepUntil([&] { return footsteps.isPlaying(); }, 2));

  // The window is never opened in this test, so the switch is set directly. SetIsOn notifies,
  // which is what carries the change to the stored setting.
  settings->SoundToggle->SetIsOn(false);  // what a tap on it does
  ASSERT_FALSE(game->Progress.sfxOn);
  Step();
  EXPECT_FALSE(footsteps.isPlaying());
  const int clicks = Clicks();
  AudioManager::instance()->PlayButtonSound();
  EXPECT_EQ(Clicks(), clicks);

  settings->SoundToggle->SetIsOn(true);
  Step();
  // An army that had arrived would have no footsteps to bring back, so this is settled before they
  // are checked.
  ASSERT_EQ(tower->NumberOfUnitsInside(), 0) << "still marching";
  EXPECT_TRUE(footsteps.isPlaying());
  // The one new click is the switch's own; the button sound asked for while the sound was off is
  // not made up for.
  EXPECT_EQ(Clicks(), clicks + 1);
}

TEST_F(SettingsTest, VibrationOffStopsVibrationsAtOnce) {
  TapOn(menu->SettingsButton->gameObject());
  TapOn(settings->HapticsToggle->gameObject());
  ASSERT_FALSE(game->Progress.hapticOn);
  HapticsManager& haptics = *HapticsManager::instance();
  haptics.PlayWinVibrations();
  haptics.PlayGuiHaptic();
  // Adding the two counters lets one check cover both kinds of vibration.
  EXPECT_EQ(services.haptics.successCount() + services.haptics.lightImpactCount(), 0);
  TapOn(settings->HapticsToggle->gameObject());
  haptics.PlayWinVibrations();
  // Exactly one, so the win vibration refused while the setting was off is not played late.
  EXPECT_EQ(services.haptics.successCount(), 1);
}

}  // namespace
}  // namespace tt
