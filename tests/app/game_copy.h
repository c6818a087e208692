#pragma once

#include <filesystem>

namespace tt {

// A game of its own in `folder`, for runs whose shipped data is changed: the built game, linked
// where it can be and copied where not, next to a copy of its data folder. Returns the game.
std::filesystem::path CopyOfGame(const std::filesystem::path& folder);

}  // namespace tt
