#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "level/stage_data.h"

namespace tt {

// Every function throws std::runtime_error "<file>: <field> <problem>" for data the game cannot
// play, so a broken template stops the game at load and never strands an army.

// One stage template file; the stage is named after the file.
StageData LoadStage(const std::filesystem::path& path);

// <resources>/levels/levels/<name>.json with its stages from <resources>/levels/stages.
LevelData LoadLevel(std::string_view name);

// Every hand-made level the levels configuration lists, each checked against the stage count of
// the list naming it.
std::vector<LevelData> LoadAllShippedLevels();

}  // namespace tt
