/*
 * Each function here builds one mono clip in the same way: it sets up oscillators, noise and
 * filters, mixes one or more voices into a buffer with Render, and hands the buffer to Finish for
 * the final level and edge fades. The voices capture their generators by reference, and those
 * advance with every call, so each must be stepped exactly once per sample and in time order. All
 * state is local, so equal arguments give equal samples.
 */
#include "platform/audio/sound_recipes.h"

#include <array>
#include <cmath>
#include <utility>

#include "platform/audio/synth.h"

namespace engine::recipes {

using namespace synth;

std::vector<float> ButtonClick(float toneHz) {
  constexpr float kLength = 0.06f;
  std::vector<float> out;
  Noise noise(7);
  // The two filters in series leave a band of noise between roughly 1500 and 6000 Hz.
  HighPass high(1500);
  LowPass low(6000);
  Oscillator tone;
  Render(out, 0, kLength, [&](float t) {
    // The tick decays three times as fast as the tone: after 12 ms it is down to about 0.05 of its
    // start, the tone to about 0.37.
    const float tick = low.Process(high.Process(noise.Next())) * Pluck(t, 0.004f, kLength);
    return 0.6f * tick + Sine(tone.Step(toneHz)) * Pluck(t, 0.012f, kLength);
  });
  return Finish(std::move(out), 0.7f);
}

std::vector<float> CoinChimes(float semitones) {
  constexpr float kLength = 0.32f;
  std::vector<float> out;
  // Both notes are shifted by the same ratio, so the interval between them stays the same: 12
  // semitones doubles both.
  const std::array<float, 2> notes{Transpose(987.77f, semitones), Transpose(1318.51f, semitones)};
  for (std::size_t i = 0; i < notes.size(); ++i) {
    Oscillator body;
    Oscillator ring;  // the inharmonic partial that makes it a bell
    const float hz = notes[i];
    // The second strike starts at 0.08 s while the first still rings, and Render adds them, so the
    // clip lasts 0.4 s.
    Render(out, 0.08f * static_cast<float>(i), kLength, [&](float t) {
      return Sine(body.Step(hz)) * Pluck(t, 0.09f, kLength) + 0.35f * Sine(ring.Step(hz * 2.76f)) * Pluck(t, 0.03f, kLength);
    });
  }
  return Finish(std::move(out), 0.7f);
}

std::vector<float> CoinSweep() {
  constexpr float kLength = 0.28f;
  constexpr Adsr kShape{0.02f, 0.1f, 0.6f, 0.1f};
  constexpr std::array<float, 2> kColour{1, 0.3f};
  std::vector<float> out;
  Oscillator tone;
  Noise noise(3);
  HighPass high(800);
  LowPass low(1000);
  Render(out, 0, kLength, [&](float t) {
    // Rises two octaves at an even musical pace: 500 Hz at the start, 1000 Hz at 0.14 s, close to
    // 2000 Hz at the end.
    const float hz = 500 * std::pow(4.0f, t / kLength);
    // The noise brightens with the tone, its cutoff staying an octave above the pitch, from 1000
    // up to 4000 Hz.
    low.SetCutoff(2 * hz);
    const float swish = low.Process(high.Process(noise.Next()));
    return (Harmonics(tone.Step(hz), kColour) + 0.5f * swish) * kShape.Level(t, kLength);
  });
  return Finish(std::move(out), 0.6f);
}

std::vector<float> LosePhrase() {
  struct Note {
    float start, hz, length;
  };
  // G4, E flat 4, C4: down the C minor triad, the last note held and sagging.
  constexpr std::array<Note, 3> kNotes{{{0, 392.00f, 0.32f}, {0.3f, 311.13f, 0.32f}, {0.6f, 261.63f, 0.75f}}};
  constexpr Adsr kShape{0.01f, 0.12f, 0.6f, 0.12f};
  constexpr std::array<float, 4> kColour{1, 0.5f, 0.25f, 0.12f};
  std::vector<float> out;
  for (const Note& note : kNotes) {
    Oscillator tone;
    Render(out, note.start, note.length, [&](float t) {
      // Time restarts with each note, so each slides down by 3 percent, about half a semitone,
      // over its own length.
      const float sag = 1 - 0.03f * t / note.length;
      return Harmonics(tone.Step(note.hz * sag), kColour) * kShape.Level(t, note.length);
    });
  }
  return Finish(std::move(out), 0.7f);
}

std::vector<float> WinArpeggio() {
  // C5, E5, G5, C6; the top note rings on.
  constexpr std::array<float, 4> kNotes{523.25f, 659.25f, 783.99f, 1046.50f};
  constexpr Adsr kShape{0.005f, 0.15f, 0.5f, 0.2f};
  constexpr std::array<float, 3> kColour{1, 0.4f, 0.2f};
  std::vector<float> out;
  for (std::size_t i = 0; i < kNotes.size(); ++i) {
    // Starts are 0.1 s apart, so up to three notes sound together. The last runs from 0.3 to 1.0
    // s, alone after 0.5 s.
    const float length = i + 1 == kNotes.size() ? 0.7f : 0.3f;
    Oscillator tone;
    Render(out, 0.1f * static_cast<float>(i), length,
           [&](float t) { return Harmonics(tone.Step(kNotes[i]), kColour) * kShape.Level(t, length); });
  }
  return Finish(std::move(out), 0.7f);
}

std::vector<float> DeathThud(float pitch, std::uint32_t seed) {
  constexpr float kLength = 0.28f;
  std::vector<float> out;
  Oscillator thump;
  // Noise turns seed 0 into 1, so those two seeds give the same clip.
  Noise noise(seed);
  LowPass low(1200 * pitch);
  Render(out, 0, kLength, [&](float t) {
    // The pitch drops quickly, which gives the hit its punch: at pitch 1 it starts at 160 Hz, is
    // near 90 Hz after 30 ms and settles towards 50 Hz.
    const float hz = pitch * (50 + 110 * std::exp(-t / 0.03f));
    const float body = Sine(thump.Step(hz)) * Pluck(t, 0.07f, kLength);
    return body + 0.6f * low.Process(noise.Next()) * Pluck(t, 0.025f, kLength);
  });
  return Finish(std::move(out), 0.8f);
}

std::vector<float> Sparkle() {
  // C7, G7, E7, C8, G7 in quick succession.
  constexpr std::array<float, 5> kBlips{2093.0f, 3136.0f, 2637.0f, 4186.0f, 3136.0f};
  constexpr float kLength = 0.18f;
  std::vector<float> out;
  for (std::size_t i = 0; i < kBlips.size(); ++i) {
    Oscillator tone;
    // Each blip is quieter than the one before: 1, 0.88, 0.76, 0.64, 0.52.
    const float gain = 1 - 0.12f * static_cast<float>(i);
    Render(out, 0.04f * static_cast<float>(i), kLength, [&](float t) {
      // One phase serves both the note and its octave; a second Step call here would advance the
      // oscillator twice per sample and double the pitch.
      const float cycles = tone.Step(kBlips[i]);
      return gain * (Sine(cycles) + 0.2f * Sine(2 * cycles)) * Pluck(t, 0.04f, kLength);
    });
  }
  return Finish(std::move(out), 0.6f);
}

std::vector<float> FootstepsLoop() {
  constexpr float kStepSeconds = 1 / 2.5f;
  constexpr float kStepLength = 0.14f;
  // A soft rise, so a step is a scuff, not a click.
  constexpr Adsr kScuff{0.005f, 0.05f, 0.25f, 0.08f};
  // Sized to the whole loop up front, because the last step ends at 0.05 + 1.2 + 0.14 = 1.39 s. If
  // Render alone grew the buffer, the clip would stop there and the loop would come round early.
  std::vector<float> out(static_cast<std::size_t>(SampleCount(kFootstepsLoopSeconds)));
  // Shared by all four steps, so each scuff gets a different stretch of noise, while the filter
  // and thump start afresh per step.
  Noise noise(5);
  for (int step = 0; step < 4; ++step) {
    // Left and right feet differ a little.
    const bool left = step % 2 == 0;
    LowPass low(left ? 900.0f : 700.0f);
    Oscillator thump;
    const float gain = left ? 1.0f : 0.8f;
    Render(out, 0.05f + kStepSeconds * static_cast<float>(step), kStepLength, [&](float t) {
      const float scuff = low.Process(noise.Next()) * kScuff.Level(t, kStepLength);
      return gain * (scuff + 0.5f * Sine(thump.Step(80)) * Pluck(t, 0.04f, kStepLength));
    });
  }
  return Finish(std::move(out), 0.6f);
}

std::vector<float> Battlecry(float rootHz) {
  constexpr float kLength = 0.8f;
  constexpr Adsr kSwell{0.25f, 0.2f, 0.8f, 0.25f};
  // Saw-like but band-limited, so the low voices stay clean.
  constexpr std::array<float, 8> kColour{1, 0.6f, 0.45f, 0.35f, 0.25f, 0.2f, 0.15f, 0.1f};
  struct Voice {
    float ratio, detune;
  };
  // Root, fifth and octave, each a little out of tune for a crowd.
  constexpr std::array<Voice, 5> kVoices{{{1, 0.996f}, {1, 1.004f}, {1.5f, 0.998f}, {1.5f, 1.003f}, {2, 1.0f}}};
  // One oscillator per voice, as each runs at its own frequency. The detuned pairs beat slowly:
  // with a 110 Hz root, 109.56 against 110.44 Hz.
  std::array<Oscillator, kVoices.size()> tones;
  Oscillator growl;
  LowPass low(400);
  std::vector<float> out;
  Render(out, 0, kLength, [&](float t) {
    const float level = kSwell.Level(t, kLength);
    float chord = 0;
    for (std::size_t v = 0; v < kVoices.size(); ++v) {
      chord += Harmonics(tones[v].Step(rootHz * kVoices[v].ratio * kVoices[v].detune), kColour);
    }
    // The swell drives brightness as well as loudness: the cutoff opens from 400 Hz at silence to
    // 2500 Hz at full level, then closes again with the release.
    low.SetCutoff(400 + 2100 * level);
    // Swings the loudness between 0.65 and 1, 32 times a second, which is heard as a growl rather
    // than as separate pulses.
    const float roughness = 1 - 0.35f * (0.5f + 0.5f * Sine(growl.Step(32)));
    return low.Process(chord) * roughness * level;
  });
  return Finish(std::move(out), 0.7f);
}

std::vector<float> Shimmer() {
  constexpr float kLength = 1.0f;
  constexpr Adsr kShape{0.15f, 0.3f, 0.6f, 0.4f};
  struct Partial {
    float hz, tremoloHz;
  };
  constexpr std::array<Partial, 5> kPartials{{{1760, 5}, {2217.46f, 7}, {2637.02f, 9}, {3520, 11}, {4434.92f, 6.5f}}};
  std::array<Oscillator, kPartials.size()> tones;
  std::array<Oscillator, kPartials.size()> tremolos;
  std::vector<float> out;
  Render(out, 0, kLength, [&](float t) {
    const float glide = 1 + 0.02f * t / kLength;
    float sum = 0;
    for (std::size_t p = 0; p < kPartials.size(); ++p) {
      // Each partial swells between 0 and full at its own rate, so they brighten at different
      // moments and the chord glitters.
      const float tremolo = 0.5f + 0.5f * Sine(tremolos[p].Step(kPartials[p].tremoloHz));
      sum += Sine(tones[p].Step(kPartials[p].hz * glide)) * tremolo;
    }
    return sum * kShape.Level(t, kLength);
  });
  return Finish(std::move(out), 0.5f);
}

}  // namespace engine::recipes
