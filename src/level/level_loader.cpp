/*
 * Loads levels and the walks between their stages from JSON, and rejects data that does not fit
 * together. LoadLevel resolves stage names to files, and LoadBetweenStagesPaths checks that each
 * curve joins one stage to the next. LoadAllShippedLevels counts those curves first, because
 * LoadListed compares the levels' stage counts with them. CheckAllLevelData runs the loaders for
 * their exceptions alone and discards the results.
 */
#include "level/level_loader.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <glm/vec3.hpp>

#include "foundation/json_field.h"
#include "foundation/levels_configuration.h"
#include "level/level_fields.h"
#include "level/stage_layout.h"
#include "platform/core/application.h"

namespace tt {
namespace {

constexpr std::string_view kBetweenStagesFile = "between_stages.json";

std::filesystem::path LevelsFolder() { return engine::Application::Current().resources() / "levels"; }

// `verb` opens the message, as in "starts at (x, y, z), not at the enemy group point of stage 0
// (x, y, z)".
void RequireEnd(const JsonField& curve, const std::string& verb, glm::vec3 end, glm::vec3 spot,
                const std::string& what) {
  RequireSameSpot(curve, end, spot, verb + " at " + Describe(end) + ", not at " + what + " " + Describe(spot));
}

void LoadListed(const std::vector<std::string>& names, const std::string& list, std::size_t stageCount,
                std::size_t betweenStagesPaths, std::vector<LevelData>& levels) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    LevelData level = LoadLevel(names[i]);
    const std::string entry = std::string(LevelsConfiguration::kFileName) + ": " + list + "[" + std::to_string(i) +
                              "] names " + names[i];
    // A boss stage follows the counted ones without changing which list the level belongs in.
    const auto counted = static_cast<std::size_t>(std::count_if(
        level.Stages.begin(), level.Stages.end(), [](const StageData& stage) { return !stage.IsBoss; }));
    if (counted != stageCount) {
      throw std::runtime_error(entry + ", which has " + std::to_string(counted) + " stages besides a boss");
    }
    // Walks are counted with the boss included: three counted stages and a boss need 3. Adding 1
    // on the right avoids subtracting from an unsigned count.
    if (level.Stages.size() > betweenStagesPaths + 1) {
      throw std::runtime_error(entry + ", whose " + std::to_string(level.Stages.size()) + " stages need " +
                               std::to_string(level.Stages.size() - 1) + " BetweenStagesPaths, " +
                               std::string(kBetweenStagesFile) + " holds " + std::to_string(betweenStagesPaths));
    }
    levels.push_back(std::move(level));
  }
}

// Tests just that the files exist; CheckAllLevelData has already read the contents of the stage
// files when it calls this.
void RequirePoolStages(const std::vector<std::string>& names, const std::string& list) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::filesystem::path path = StagesFolder() / (names[i] + ".json");
    if (!std::filesystem::exists(path)) {
      throw std::runtime_error(std::string(LevelsConfiguration::kFileName) + ": " + list + "[" + std::to_string(i) +
                               "] names a stage with no file " + path.string());
    }
  }
}

}  // namespace

std::filesystem::path StagesFolder() { return LevelsFolder() / "stages"; }

// The iterator does not descend into subfolders and promises no order, so callers cannot rely on a
// stage's position in the result.
std::vector<StageData> LoadStageFiles(const std::filesystem::path& folder) {
  std::vector<StageData> stages;
  for (const std::filesystem::directory_entry& file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() == ".json") stages.push_back(LoadStage(file.path()));
  }
  return stages;
}

LevelData LoadLevel(std::string_view name) {
  const std::filesystem::path path = LevelsFolder() / "levels" / (std::string(name) + ".json");
  const JsonField root = ParseFile(path);

  LevelData level;
  level.Name = std::string(name);
  const JsonField stages = root["Stages"];
  if (stages.Size() == 0) stages.Fail("should name at least one stage");
  for (std::size_t i = 0; i < stages.Size(); ++i) {
    const std::filesystem::path stagePath = StagesFolder() / (stages[i].As<std::string>() + ".json");
    // Tested before LoadStage so that the message points to the entry in the level file that names
    // the stage.
    if (!std::filesystem::exists(stagePath)) stages[i].Fail("names a stage with no file " + stagePath.string());
    level.Stages.push_back(LoadStage(stagePath));
  }
  return level;
}

std::vector<engine::CurvePath> LoadBetweenStagesPaths() {
  const JsonField curves = ParseFile(LevelsFolder() / kBetweenStagesFile)["BetweenStagesPaths"];
  std::vector<engine::CurvePath> paths;
  for (std::size_t i = 0; i < curves.Size(); ++i) {
    engine::CurvePath curve = ReadCurve(curves[i]);
    // Curve 0 must run from the enemy group point of stage 0 to the starting point of stage 1. The
    // stage origins are added because the curves are in world coordinates.
    RequireEnd(curves[i], "starts", curve.StartPoint(), StageOrigin(i) + kStageEnemyGroupPoint,
               "the enemy group point of stage " + std::to_string(i));
    RequireEnd(curves[i], "ends", curve.EndPoint(), StageOrigin(i + 1) + kStageStartPoint,
               "the starting point of stage " + std::to_string(i + 1));
    paths.push_back(std::move(curve));
  }
  return paths;
}

std::vector<LevelData> LoadAllShippedLevels() {
  const LevelsConfiguration& config = LevelsConfiguration::instance();
  const std::size_t betweenStages = LoadBetweenStagesPaths().size();
  std::vector<LevelData> levels;
  LoadListed(config.OneStageLevels, "OneStageLevels", 1, betweenStages, levels);
  LoadListed(config.TwoStageLevels, "TwoStageLevels", 2, betweenStages, levels);
  LoadListed(config.ThreeStageLevels, "ThreeStageLevels", 3, betweenStages, levels);
  return levels;
}

// The stage files are read first, so the pools then need no more than a matching file name. This
// also covers stage files that no level or pool names.
void CheckAllLevelData() {
  LoadStageFiles(StagesFolder());
  LoadAllShippedLevels();
  const LevelsConfiguration& config = LevelsConfiguration::instance();
  RequirePoolStages(config.StagesToRandomFirst, "StagesToRandomFirst");
  RequirePoolStages(config.StagesToRandom, "StagesToRandom");
}

}  // namespace tt
