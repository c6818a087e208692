/*
 * Tests what sources ask of the audio system by reading the recorder's log of plays, one-shots and
 * stops, and its list of voices still sounding. Time passes only through World::Step, so clip ends
 * and record times follow from the number of frames run. The fixture opens Audio in Recording mode
 * before each of its tests; the last test uses a plain World to see the state before opening.
 */
#include <ostream>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/log/log_capture.h"

namespace engine {

// Found by gtest through the record's namespace.
void PrintTo(const AudioRecord& record, std::ostream* out) {
  *out << static_cast<int>(record.kind) << " " << record.clip << " volume " << record.volume
       << (record.loop ? " loop" : "") << " at " << record.time;
}

namespace {

constexpr float kFrame = 1.0f / 60.0f;

using Kind = AudioRecord::Kind;

// Member order matters: audio refers into world, and the source and clips are made from those two.
// All of them are initialized before the constructor body opens the recorder, so the clips are
// looked up while Audio is still silent.
struct RecordingAudio : ::testing::Test {
  RecordingAudio() { audio.Open(Audio::Mode::Recording); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Step(kFrame);
  }
  const std::vector<AudioRecord>& records() const { return audio.recorder()->records(); }

  World world;
  Audio& audio = world.system<Audio>();
  AudioSource& source = world.CreateGameObject("sfx").AddComponent<AudioSource>();
  std::shared_ptr<const AudioClip> footsteps = audio.clips().Find("footsteps_loop");
  std::shared_ptr<const AudioClip> click = audio.clips().Find("click_soft");  // 0.06 s
};

// Six frames of 1/60 s put the one-shots at 0.1 s, and six more put the stop at 0.2 s. A
// one-shot's volume is its own scale times the source's: 0.5 * 0.5 = 0.25, or 0.5 when no scale is
// given. One-shots are recorded as not looping even though the source loops.
TEST_F(RecordingAudio, PlaysOneShotsAndStopsAreRecordedWithVolumeLoopAndTime) {
  source.SetClip(footsteps);
  source.SetLoop(true);
  source.SetVolume(0.5f);
  source.Play();
  Frames(6);
  source.PlayOneShot(click, 0.5f);
  source.PlayOneShot(click);
  Frames(6);
  source.Stop();
  const std::vector<AudioRecord> expected{{Kind::Play, "footsteps_loop", 0.5f, true, 0},
                                           {Kind::OneShot, "click_soft", 0.25f, false, 0.1},
                                           {Kind::OneShot, "click_soft", 0.5f, false, 0.1},
                                           {Kind::Stop, "footsteps_loop", 0.5f, true, 0.2}};
  ASSERT_EQ(records().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    AudioRecord got = records()[i];
    EXPECT_NEAR(got.time, expected[i].time, 1e-6) << i;
    // Time was compared with a tolerance above, as it is summed from frame steps; copying the
    // expected value lets == compare the remaining fields exactly.
    got.time = expected[i].time;
    EXPECT_EQ(got, expected[i]) << i;
  }
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(RecordingAudio, APlayingLoopFollowsVolumeChangesClampedTo0To1) {
  source.SetClip(footsteps);
  source.SetLoop(true);
  source.Play();
  struct Case {
    float set, expected;
  };
  for (const Case& c : {Case{0.525f, 0.525f}, Case{1.7f, 1}, Case{-0.2f, 0}}) {
    source.SetVolume(c.set);
    EXPECT_EQ(audio.recorder()->Sounding(), (std::vector<SoundingVoice>{{"footsteps_loop", c.expected, true}}));
  }
  // A loud source does not push a one-shot past full volume.
  source.SetVolume(0.8f);
  // The product 0.8 * 2 = 1.6 is what gets clamped, giving 1.
  source.PlayOneShot(click, 2);
  EXPECT_EQ(records().back().volume, 1.0f);
}

TEST_F(RecordingAudio, AClipEndsAfterItsLengthALoopNeverAndPlayRestarts) {
  source.SetClip(click);
  source.Play();
  source.PlayOneShot(footsteps);
  Frames(3);  // 0.05 s
  EXPECT_TRUE(source.isPlaying());
  // The click lasts 0.06 s: after three frames (0.05 s) it still sounds, after the fourth (about
  // 0.067 s) it has ended.
  Frames(1);
  EXPECT_FALSE(source.isPlaying()) << "the one-shot still sounding must not count";

  source.SetClip(footsteps);
  source.SetLoop(true);
  source.Play();
  // Ten seconds, many times the loop's length, and also long enough for the earlier one-shot to
  // end, so that a single voice is left for the last check.
  Frames(600);
  EXPECT_TRUE(source.isPlaying());
  source.Play();
  // Playing a source that already sounds records a Stop for the old voice before the new Play, so
  // voices do not pile up.
  EXPECT_EQ(records()[records().size() - 2].kind, Kind::Stop);
  EXPECT_EQ(records().back().kind, Kind::Play);
  EXPECT_EQ(audio.recorder()->Sounding().size(), 1u);
}

TEST_F(RecordingAudio, DeactivationStopsTheClipAndAnInactiveOrEmptySourceWarns) {
  source.SetClip(footsteps);
  source.SetLoop(true);
  source.Play();
  source.gameObject().SetActive(false);
  EXPECT_EQ(records().back().kind, Kind::Stop);
  EXPECT_FALSE(source.isPlaying());

  LogCapture log;
  source.Play();
  source.PlayOneShot(click);
  source.gameObject().SetActive(true);
  source.SetClip(nullptr);
  source.Play();
  source.PlayOneShot(nullptr);
  // Still just the first Play and the Stop from deactivation: reactivating does not resume the
  // clip, and the four refused calls, two while inactive and two without a clip, each log one line
  // instead of a record.
  EXPECT_EQ(records().size(), 2u);
  EXPECT_EQ(log.Lines().size(), 4u);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "sfx"));
}

TEST(Audio, IsSilentUntilOpenedAndOpeningEndsWhatPlayedBefore) {
  World world;
  Audio& audio = world.system<Audio>();
  EXPECT_EQ(audio.output(), Audio::Output::Silent);
  EXPECT_EQ(audio.recorder(), nullptr);
  AudioSource& source = world.CreateGameObject("music").AddComponent<AudioSource>();
  source.SetClip(audio.clips().Find("footsteps_loop"));
  source.SetLoop(true);
  // Even with no output a source counts as playing, so code that waits on isPlaying behaves the
  // same.
  source.Play();
  EXPECT_TRUE(source.isPlaying());

  audio.Open(Audio::Mode::Recording);
  EXPECT_EQ(audio.output(), Audio::Output::Recording);
  EXPECT_FALSE(source.isPlaying());
  // Opening does not carry the old voice over; the source keeps its clip and must be played again.
  source.Play();
  EXPECT_TRUE(source.isPlaying());
}

}  // namespace
}  // namespace engine
