/*
 * Checks that sound arrays are looked up by index, and that an index just past either end yields
 * nothing instead of failing.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/audio_configuration.h"

namespace tt {
namespace {

TEST(AudioConfigurationTest, SoundArraysAreFoundByIndexAndNothingOutside0To19) {
  AudioConfiguration::ClipsArrays clips;
  for (std::size_t i = 0; i < clips.size(); ++i) clips[i] = {"clip" + std::to_string(i)};
  const AudioConfiguration audio(clips);

  struct Case {
    int index;
    const char* clip;  // nullptr: nothing
  };
  for (const Case c : {Case{-1, nullptr}, {0, "clip0"}, {7, "clip7"}, {19, "clip19"}, {20, nullptr}}) {
    const auto found = audio.GetSoundArray(c.index);
    if (!c.clip) {
      EXPECT_FALSE(found) << c.index;
    } else {
      ASSERT_TRUE(found) << c.index;
      // Fatal on purpose, because calling front() on an empty list would be undefined.
      ASSERT_EQ(found->size(), 1u);
      EXPECT_EQ(found->front(), c.clip);
    }
  }
}

}  // namespace
}  // namespace tt
