// Plays every shipped level and every stage of the random pools headless, once to win and once to
// lose, and fails naming each one that cannot be both won and lost.
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/autoplay/level_check.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: check_levels DATA_FOLDER SCRATCH_FOLDER\n";
    return 2;
  }
  const std::filesystem::path scratch = argv[2];
  std::filesystem::create_directories(scratch);
  int failed = 0;
  for (const tt::LevelCheck& check : tt::CheckShippedLevels(argv[1], scratch)) {
    std::cout << (check.Passed() ? "ok    " : "FAILED") << "  " << check.name << (check.wins ? "" : ": no route wins")
              << (check.loses ? "" : ": no route loses") << '\n';
    if (!check.Passed()) {
      ++failed;
      std::cout << "        to win:  " << check.winRun << "        to lose: " << check.loseRun;
    }
  }
  std::filesystem::remove_all(scratch);
  return failed == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
