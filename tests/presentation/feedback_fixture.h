/*
 * Puts an audio manager and a haptics manager beside the level fixture's world, with audio opened
 * in recording mode, so that a test can read back which clips were played. The constructor does
 * all the wiring. Records() exposes the recorder's log, and OneShots() and Count() each walk that
 * log from its start, so their results cover the whole test so far unless the caller subtracts an
 * earlier reading.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/recording_backend.h"
#include "platform/core/transform.h"
#include "presentation/audio_manager.h"
#include "presentation/haptics_manager.h"
#include "units/level_fixture.h"

namespace tt::test {

// The managers of play with the audio and haptics managers beside them, sounds recorded. The
// footsteps source is authored at full volume, so its volumes are those of the rule itself.
class FeedbackTest : public LevelTest {
 protected:
  FeedbackTest() {
    world.system<engine::Audio>().Open(engine::Audio::Mode::Recording);
    audio = world.Instantiate({"AudioManager", [](engine::GameObject& root) {
                                 engine::World& w = root.world();
                                 engine::AudioSource& footsteps =
                                     w.CreateGameObject("Footsteps", &root.transform()).AddComponent<engine::AudioSource>();
                                 footsteps.SetClip(w.system<engine::Audio>().clips().Find("footsteps_loop"));
                                 footsteps.SetLoop(true);
                                 AudioManager& manager = root.AddComponent<AudioManager>();
                                 // Both sources are assigned inside the builder, so the manager is
                                 // wired by the time the constructor keeps its pointer.
                                 manager.FootstepsSource = footsteps;
                                 manager.SfxSource = w.CreateGameObject("Sfx", &root.transform()).AddComponent<engine::AudioSource>();
                               }})
                .GetComponent<AudioManager>();
    haptics = &world.CreateGameObject("HapticsManager").AddComponent<HapticsManager>();
  }

  // Relies on the constructor having opened audio in recording mode, since the recorder is
  // dereferenced directly.
  const std::vector<engine::AudioRecord>& Records() { return world.system<engine::Audio>().recorder()->records(); }
  // The clips played as one-shots, in order.
  std::vector<std::string> OneShots() {
    std::vector<std::string> clips;
    for (const engine::AudioRecord& record : Records())
      if (record.kind == engine::AudioRecord::Kind::OneShot) clips.push_back(record.clip);
    return clips;
  }
  int Count(engine::AudioRecord::Kind kind) {
    int count = 0;
    for (const engine::AudioRecord& record : Records()) count += record.kind == kind;
    // The comparison adds 1 for a record of this kind and 0 otherwise.
    return count;
  }
  engine::AudioSource& Footsteps() const { return *audio->FootstepsSource; }

  AudioManager* audio = nullptr;
  HapticsManager* haptics = nullptr;
};

}  // namespace tt::test
