#include "level/level_loader.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>

#include "foundation/json_field.h"
#include "foundation/levels_configuration.h"
#include "platform/core/application.h"
#include "platform/storage/whole_file.h"

namespace tt {
namespace {

std::filesystem::path LevelsFolder() { return engine::Application::Current().resources() / "levels"; }

void LoadListed(const std::vector<std::string>& names, const std::string& list, std::size_t stageCount,
                std::vector<LevelData>& levels) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    LevelData level = LoadLevel(names[i]);
    // A boss stage follows the counted ones without changing which list the level belongs in.
    const auto counted = static_cast<std::size_t>(std::count_if(
        level.Stages.begin(), level.Stages.end(), [](const StageData& stage) { return !stage.IsBoss; }));
    if (counted != stageCount) {
      throw std::runtime_error(std::string(LevelsConfiguration::kFileName) + ": " + list + "[" + std::to_string(i) +
                               "] names " + names[i] + ", which has " + std::to_string(counted) +
                               " stages besides a boss");
    }
    levels.push_back(std::move(level));
  }
}

}  // namespace

LevelData LoadLevel(std::string_view name) {
  const std::filesystem::path path = LevelsFolder() / "levels" / (std::string(name) + ".json");
  const std::optional<std::string> text = engine::whole_file::Read(path);
  if (!text) throw std::runtime_error(path.string() + ": not found");
  const JsonField root = JsonField::Parse(*text, path.string());

  LevelData level;
  level.Name = std::string(name);
  const JsonField stages = root["Stages"];
  if (stages.Size() == 0) stages.Fail("should name at least one stage");
  for (std::size_t i = 0; i < stages.Size(); ++i) {
    const std::filesystem::path stagePath = LevelsFolder() / "stages" / (stages[i].As<std::string>() + ".json");
    if (!std::filesystem::exists(stagePath)) stages[i].Fail("names a stage with no file " + stagePath.string());
    level.Stages.push_back(LoadStage(stagePath));
  }
  return level;
}

std::vector<LevelData> LoadAllShippedLevels() {
  const LevelsConfiguration& config = LevelsConfiguration::instance();
  std::vector<LevelData> levels;
  LoadListed(config.OneStageLevels, "OneStageLevels", 1, levels);
  LoadListed(config.TwoStageLevels, "TwoStageLevels", 2, levels);
  LoadListed(config.ThreeStageLevels, "ThreeStageLevels", 3, levels);
  return levels;
}

}  // namespace tt
