#pragma once

#include <cstdint>
#include <vector>

// The game's sounds as mono samples at AudioClip::kSampleRate, each at most 1.6 s long and peaking
// below full scale. Parameters give the variants of one sound.
namespace engine::recipes {

std::vector<float> ButtonClick(float toneHz);
// Two bell strikes a fourth apart, `semitones` above B5.
std::vector<float> CoinChimes(float semitones);
std::vector<float> CoinSweep();
std::vector<float> LosePhrase();
std::vector<float> WinArpeggio();
// `pitch` scales the thump and the noise colour; `seed` picks the noise.
std::vector<float> DeathThud(float pitch, std::uint32_t seed);
std::vector<float> Sparkle();
// Exactly kFootstepsLoopSeconds long, silent at both ends, so it loops without a seam.
std::vector<float> FootstepsLoop();
std::vector<float> Battlecry(float rootHz);
std::vector<float> Shimmer();

// Four steps at 2.5 steps per second.
constexpr float kFootstepsLoopSeconds = 1.6f;

}  // namespace engine::recipes
