/*
 * Plays clips through an opened audio device and watches the sources' isPlaying. Audio is opened
 * in Device mode before a source plays, and the clips come from that same Audio's library. World
 * is never stepped here: a clip's end is awaited in real time, unlike in the recording tests,
 * where frames move the clock. The tests also cover a driver that cannot open and more sources
 * than there are channels.
 */
#include <chrono>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/log/log_capture.h"
#include "platform/scoped_env.h"

// These run on a real SDL_mixer device; the test environment picks SDL's dummy driver.
namespace engine {
namespace {

// Polls every 5 ms and returns as soon as the source falls silent, so the limit costs its full
// time only on failure. A looping source would always run into it.
bool EndsWithin(const AudioSource& source, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (source.isPlaying()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

TEST(AudioDevice, ClipsPlayStopAndEndByThemselves) {
  World world;
  Audio& audio = world.system<Audio>();
  audio.Open(Audio::Mode::Device);
  ASSERT_EQ(audio.output(), Audio::Output::Device);
  EXPECT_EQ(audio.driver(), "dummy");

  AudioSource& source = world.CreateGameObject("steps").AddComponent<AudioSource>();
  source.SetClip(audio.clips().Find("footsteps_loop"));
  source.SetLoop(true);
  source.Play();
  // Changing the volume in the middle of a clip must not end it, which the next check shows.
  source.SetVolume(0.3f);
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());

  source.SetClip(audio.clips().Find("click_soft"));
  source.SetLoop(false);
  source.Play();
  EXPECT_TRUE(source.isPlaying());
  EXPECT_TRUE(EndsWithin(source, std::chrono::seconds(2)));
}

TEST(AudioDevice, ADriverThatCannotOpenFallsBackToTheDummyDriverWithAWarning) {
  // Has to be set before Open, which is where the driver is chosen; the log capture likewise must
  // exist by then to see the warning.
  ScopedEnv driver("SDL_AUDIODRIVER", "no_such_driver");
  LogCapture log;
  World world;
  Audio& audio = world.system<Audio>();
  audio.Open(Audio::Mode::Device);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "dummy audio driver"));
  ASSERT_EQ(audio.output(), Audio::Output::Device);
  EXPECT_EQ(audio.driver(), "dummy");

  AudioSource& source = world.CreateGameObject("sfx").AddComponent<AudioSource>();
  source.SetClip(audio.clips().Find("level_win"));
  source.Play();
  EXPECT_TRUE(source.isPlaying());
}

TEST(AudioDevice, WhenEveryChannelIsBusyANewClipIsDroppedNotStolen) {
  World world;
  Audio& audio = world.system<Audio>();
  audio.Open(Audio::Mode::Device);
  std::vector<AudioSource*> sources;
  for (int i = 0; i < 33; ++i) {
    AudioSource& source = world.CreateGameObject("loop").AddComponent<AudioSource>();
    // Loops do not run out, so no channel becomes free by itself while the 33 sources are started
    // and checked.
    source.SetClip(audio.clips().Find("footsteps_loop"));
    source.SetLoop(true);
    source.Play();
    sources.push_back(&source);
  }
  for (int i = 0; i < 32; ++i) EXPECT_TRUE(sources[static_cast<std::size_t>(i)]->isPlaying()) << i;
  EXPECT_FALSE(sources[32]->isPlaying());

  sources[0]->Stop();
  // The refused clip was not queued: after source 0 gives up its channel, source 32 has to be
  // played again to get it.
  sources[32]->Play();
  EXPECT_TRUE(sources[32]->isPlaying());
  EXPECT_FALSE(sources[0]->isPlaying());
}

}  // namespace
}  // namespace engine
