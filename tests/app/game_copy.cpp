/*
 * Lays out src/trooptrail beside data/ under `folder`, mirroring where the built game and its data
 * sit.
 */
#include "app/game_copy.h"

namespace tt {

std::filesystem::path CopyOfGame(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder / "src");
  const std::filesystem::path shipped = std::filesystem::path(TROOPTRAIL_PATH).parent_path().parent_path() / "data";
  std::filesystem::copy(shipped, folder / "data", std::filesystem::copy_options::recursive);
  const std::filesystem::path game = folder / "src" / "trooptrail";
  std::error_code linked;
  // A hard link cannot cross file systems; this overload reports that instead of throwing, so the
  // copy can follow.
  std::filesystem::create_hard_link(TROOPTRAIL_PATH, game, linked);
  if (linked) std::filesystem::copy_file(TROOPTRAIL_PATH, game);
  return game;
}

}  // namespace tt
