/*
 * Checks the built-in sound clips from two sides: that the clip names in the game's audio
 * configuration can be found in a ClipLibrary, and that the sample data is fit to play. The sample
 * checks read the floats directly, so no audio device or World is involved. Each test builds its
 * own library, and only the first reads the configuration from disk.
 */
#include "platform/audio/clip_library.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/audio/sound_recipes.h"

namespace engine {
namespace {

nlohmann::json ShippedAudioConfiguration() {
  std::ifstream in(std::string(TT_SOURCE_DATA) + "/_Configuration/AudioConfiguration.json");
  return nlohmann::json::parse(in);
}

// Works on the half-open range from..to, which the caller must keep inside the samples; an empty
// range gives 0.
float Peak(std::span<const float> samples, std::size_t from, std::size_t to) {
  float peak = 0;
  for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(samples[i]));
  return peak;
}

TEST(ClipLibrary, EverySoundOfTheGameHasOneToThreeClipsThatTheLibraryMakes) {
  const nlohmann::json config = ShippedAudioConfiguration();
  const ClipLibrary library;
  // ButtonClick .. MagicParticle.
  for (int sound = 1; sound <= 10; ++sound) {
    const auto& names = config.at("_clipsArray_" + std::to_string(sound));
    SCOPED_TRACE("sound " + std::to_string(sound));
    EXPECT_GE(names.size(), 1u);
    EXPECT_LE(names.size(), 3u);
  }
  // Covers the arrays outside 1 to 10 too. Those may be empty, but a missing key makes at() throw
  // and fails the test.
  for (int sound = 0; sound < 20; ++sound) {
    for (const auto& name : config.at("_clipsArray_" + std::to_string(sound))) {
      EXPECT_NE(library.Find(name.get<std::string>()), nullptr) << name;
    }
  }
  EXPECT_EQ(library.Find("no_such_clip"), nullptr);
}

TEST(ClipLibrary, ClipsAreAudibleUnclippedDistinctAndOfAShortSoundsLength) {
  const ClipLibrary library;
  for (const auto& clip : library.all()) {
    SCOPED_TRACE(clip->name());
    EXPECT_GE(clip->lengthSeconds(), 0.05f);
    EXPECT_LE(clip->lengthSeconds(), 1.6f + 1e-4f);
    double energy = 0;
    for (float s : clip->samples()) {
      ASSERT_TRUE(std::isfinite(s));
      ASSERT_LE(std::abs(s), 1.0f);
      energy += static_cast<double>(s) * s;
    }
    // This is the root mean square over the whole clip, so one loud sample in a long silence is
    // not enough to pass.
    EXPECT_GT(std::sqrt(energy / static_cast<double>(clip->samples().size())), 0.02) << "too quiet";
    for (const auto& other : library.all()) {
      if (other == clip) continue;
      EXPECT_FALSE(std::ranges::equal(clip->samples(), other->samples())) << other->name();
    }
  }
}

TEST(ClipLibrary, FootstepsLoopSeamlesslyWithoutAClick) {
  // The library is a temporary; the shared pointer copied here keeps the clip alive for the rest
  // of the test.
  const auto footsteps = ClipLibrary().Find("footsteps_loop");
  ASSERT_NE(footsteps, nullptr);
  const auto samples = footsteps->samples();
  EXPECT_NEAR(footsteps->lengthSeconds(), recipes::kFootstepsLoopSeconds, 1e-4f);
  // The loop's wrap joins its last and first 5 ms; both must be near silence.
  const std::size_t edge = AudioClip::kSampleRate / 200;
  EXPECT_LT(Peak(samples, 0, edge), 0.01f);
  EXPECT_LT(Peak(samples, samples.size() - edge, samples.size()), 0.01f);
}

}  // namespace
}  // namespace engine
