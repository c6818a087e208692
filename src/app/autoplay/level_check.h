#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tt {

// One check of the shipped levels: a level, or a stage of the random pools played on its own.
struct LevelCheck {
  std::string name;  // "level 3 (level_04: merge_camp)" or "random stage river_delta"
  bool wins = false;    // the bot won it choosing the strongest routes
  bool loses = false;   // the bot lost it choosing the weakest route on the first stage
  std::string winRun;   // the bot's report of each run
  std::string loseRun;
  bool Passed() const { return wins && loses; }
};

// Plays every hand-made level by its number, and every stage of the random pools on its own (a
// first stage with the army a level starts with, a later one with `poolArmy` soldiers), twice
// each in a fresh headless game: once to win and once to lose. `scratch` holds their data folders.
std::vector<LevelCheck> CheckShippedLevels(const std::filesystem::path& resources, const std::filesystem::path& scratch,
                                           int poolArmy = 6);

}  // namespace tt
