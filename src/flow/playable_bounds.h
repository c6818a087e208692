#pragma once

namespace tt {

// Every level number from 0 up plays (past the hand-made ones each level is generated), so the
// highest one only keeps the numbers shown to the player (Level + 2) and the level selection's
// index arithmetic far from the int limit: a million levels is years of play at a level a minute.
// A win at the highest level plays it again.
inline constexpr int kHighestLevel = 999'999;

// Soldiers made in one frame (a level's start, a revive, an army bush). The work of a frame grows
// faster than the army, and a thousand soldiers still start within about a second headless.
inline constexpr int kMostSoldiersMadeAtOnce = 1'000;

// Coins one level may give. With the yardstick's highest multiplier of 100 a level's coins stay
// below 10^8, far from the int limit.
inline constexpr int kMostCoinsOfALevel = 1'000'000;

}  // namespace tt
