// The effects, the marching loop and the sound setting, read at every play.
#include "presentation/audio_manager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "feedback_fixture.h"
#include "presentation/rate_limited_sound.h"

namespace tt {
namespace {

using Kind = engine::AudioRecord::Kind;

class AudioManagerTest : public test::FeedbackTest {};

TEST_F(AudioManagerTest, EachEffectPlaysOneOfItsOwnClipsAtRandomAndNothingWhileTheSoundIsOff) {
  struct Case {
    Sound sound;
    std::set<std::string> clips;  // empty: the sound has none and plays nothing
  };
  const std::vector<Case> cases{
      {Sound::ButtonClick, {"click_soft", "click_bright"}},
      {Sound::StickmanDeath, {"stickman_death_a", "stickman_death_b", "stickman_death_c"}},
      {Sound::LevelWin, {"level_win"}},
      {Sound::Null, {}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(static_cast<int>(each.sound));
    // The list of one-shots keeps growing across the cases, so this count marks where the current
    // sound's own entries begin.
    const std::size_t before = OneShots().size();
    // Thirty plays make a missed clip very unlikely: if the picks are even, one given clip out of
    // three stays unheard with a chance of (2/3)^30, about 5 in a million.
    for (int i = 0; i < 30; ++i) audio->PlaySfx(each.sound);
    const std::vector<std::string> all = OneShots();
    const std::vector<std::string> played(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    EXPECT_EQ(played.size(), each.clips.empty() ? 0u : 30u);
    EXPECT_EQ(std::set<std::string>(played.begin(), played.end()), each.clips) << "every clip is picked, no other";
  }

  game->Progress.sfxOn = false;
  const std::size_t before = Records().size();
  audio->PlaySfx(Sound::LevelWin);
  audio->PlayButtonSound();
  audio->PlayUnitDieSound();
  EXPECT_EQ(Records().size(), before);
}

TEST_F(AudioManagerTest, TenDeathsInOneFrameMakeOneSound) {
  Step();  // the limiter counts from a clock that has started
  // The expected total equals the frame number because each frame adds one sound for its ten
  // deaths. Three rounds show that the limit lifts again with the next frame and doesn't silence
  // later deaths.
  for (int frame = 1; frame <= 3; ++frame) {
    for (int i = 0; i < 10; ++i) audio->PlayUnitDieSound();
    EXPECT_EQ(OneShots().size(), static_cast<std::size_t>(frame));
    Step();
  }
}

TEST_F(AudioManagerTest, TheCoinSoundPlaysAtMostOncePerSecondOfGameTimeForEachScreen) {
  // Both limiters share the same sound and interval, but each keeps its own time. The shop's first
  // play is therefore heard although the hud played in the same frame.
  RateLimitedSound hud(Sound::Collect, 1.0f);
  RateLimitedSound shop(Sound::Collect, 1.0f);
  Step();  // the limiter counts from a clock that has started
  hud.Play();
  hud.Play();
  shop.Play();
  EXPECT_EQ(OneShots().size(), 2u) << "one for each screen";
  Step(59);
  hud.Play();
  EXPECT_EQ(OneShots().size(), 2u) << "59 frames are less than a second";
  // This is the 60th frame since the hud's first play, which completes the second.
  Step();
  hud.Play();
  EXPECT_EQ(OneShots().size(), 3u);

  game->Progress.sfxOn = false;
  Step(60);
  hud.Play();  // silent, yet it takes its turn
  game->Progress.sfxOn = true;
  // The silent play above used up the turn, so this one in the same frame is refused and the count
  // stays at 3. If a muted play left the limiter untouched, this would be the fourth sound.
  hud.Play();
  EXPECT_EQ(OneShots().size(), 3u);
}

TEST_F(AudioManagerTest, TheMarchingLoopStartsOnceStopsAndIsSilencedByTheSoundSettingAtOnce) {
  audio->ToggleWalkSound(true);
  audio->ToggleWalkSound(true);
  EXPECT_TRUE(Footsteps().isPlaying());
  EXPECT_EQ(Count(Kind::Play), 1) << "a running loop is not restarted";
  audio->ToggleWalkSound(false);
  EXPECT_FALSE(Footsteps().isPlaying());

  game->Progress.sfxOn = false;
  audio->ToggleWalkSound(true);
  EXPECT_FALSE(Footsteps().isPlaying()) << "with the sound off, on means off";
  EXPECT_EQ(Count(Kind::Play), 1);

  game->Progress.sfxOn = true;
  audio->ToggleWalkSound(true);
  ASSERT_TRUE(Footsteps().isPlaying());
  game->Progress.sfxOn = false;
  Step();
  EXPECT_FALSE(Footsteps().isPlaying()) << "the setting is read every frame, not only at the next toggle";
  // No toggle is called here. The loop returns because the earlier request to march is still
  // standing.
  game->Progress.sfxOn = true;
  Step();
  EXPECT_TRUE(Footsteps().isPlaying()) << "the march goes on, so its sound returns";
  // The request is withdrawn while the loop is audible, then the setting goes off and on again.
  // Only a standing request may bring the loop back.
  audio->ToggleWalkSound(false);
  game->Progress.sfxOn = false;
  Step();
  game->Progress.sfxOn = true;
  Step();
  EXPECT_FALSE(Footsteps().isPlaying()) << "a stopped march stays quiet";
}

TEST_F(AudioManagerTest, FootstepsVolumeFollowsTheArmyDuringPlayOnly) {
  // Without starting units the army consists of just the soldiers added below, so the first case
  // really has 0.
  game->Progress.startingUnits = 0;
  Play();
  struct Case {
    int soldiers;
    float volume;
  };
  std::vector<PlayerUnit*> army;
  // The volume rises in a straight line from 0.05 with no soldiers to 1 at a hundred, then stays
  // there: 50 soldiers give 0.05 + 0.95 * 0.5 = 0.525. The army only grows from case to case, so
  // the soldier counts have to be in ascending order.
  for (const Case& each : std::vector<Case>{{0, 0.05f}, {50, 0.525f}, {100, 1.0f}, {150, 1.0f}}) {
    while (static_cast<int>(army.size()) < each.soldiers) army.push_back(&Arrive(*start));
    Step();
    EXPECT_NEAR(Footsteps().volume(), each.volume, 1e-5f) << each.soldiers << " soldiers";
  }
  // The level has to end before the soldiers go. Removing 100 of the 150 leaves 50, which would
  // bring the volume down to 0.525 during play.
  game->OnLevelLose();
  for (int i = 0; i < 100; ++i) army[static_cast<std::size_t>(i)]->RemoveUnit(true);
  Step(3);
  EXPECT_NEAR(Footsteps().volume(), 1.0f, 1e-5f) << "outside play the volume stays where it was";
}

// Entering a level's end plays its sound and stops the march, once per entry.
class LevelEndSoundTest : public test::FeedbackTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LevelEndSoundTest, PlaysItsSoundAndStopsTheMarch) {
  const bool win = GetParam();
  Play();
  audio->ToggleWalkSound(true);
  if (win)
    game->OnLevelWin();
  else
    game->OnLevelLose();
  Step();
  // Comparing the whole list also proves that the sound was played just once and that no other
  // effect came with it.
  EXPECT_EQ(OneShots(), std::vector<std::string>{win ? "level_win" : "level_lose"});
  EXPECT_FALSE(Footsteps().isPlaying());
}

INSTANTIATE_TEST_SUITE_P(WinAndLose, LevelEndSoundTest, ::testing::Bool());

}  // namespace
}  // namespace tt
