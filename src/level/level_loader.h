#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "level/stage_data.h"
#include "platform/curves/curve_path.h"

namespace tt {

// Every function throws std::runtime_error "<file>: <field> <problem>" for data the game cannot
// play, so a broken template stops the game at load and never strands an army.

// One stage template file; the stage is named after the file.
StageData LoadStage(const std::filesystem::path& path);

// <resources>/levels/stages, where the stage template files are.
std::filesystem::path StagesFolder();

// Every stage file (*.json) of `folder`. Needs no application, so any thread may read.
std::vector<StageData> LoadStageFiles(const std::filesystem::path& folder);

// <resources>/levels/levels/<name>.json with its stages from <resources>/levels/stages.
LevelData LoadLevel(std::string_view name);

// <resources>/levels/between_stages.json, in world coordinates: entry i runs, from distance 0, from
// the enemy group point of stage i to the starting point of stage i + 1 of any level.
std::vector<engine::CurvePath> LoadBetweenStagesPaths();

// Every hand-made level the levels configuration lists, each checked against the stage count of
// the list naming it and against the walks between stages there are.
std::vector<LevelData> LoadAllShippedLevels();

// Every stage file, every hand-made level and every stage the random pools name, so that broken
// level data stops the game at start, named, instead of leaving it without "Main".
void CheckAllLevelData();

}  // namespace tt
