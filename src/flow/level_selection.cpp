/*
 * Decides which stages make up a level and where each one stands. A level number first goes
 * through the remote switch, then the remote pattern tells how many stages it has and so which
 * configured list holds its definition. When no list has an entry for it, three stages are drawn
 * at random instead. The random indices are members, so they carry over from one generated level
 * to the next.
 */
#include "flow/level_selection.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <utility>

#include "foundation/collections_extensions.h"
#include "foundation/levels_configuration.h"
#include "level/level_loader.h"
#include "level/stage_layout.h"
#include "platform/log/format.h"
#include "platform/log/log.h"

namespace tt {
namespace {

std::optional<std::string> EntryOf(const std::vector<std::string>& list, int index) {
  // An index past the list is no error: the empty answer makes LoadLevel generate the level.
  if (index < 0 || static_cast<size_t>(index) >= list.size()) return std::nullopt;
  return list[static_cast<size_t>(index)];
}

}  // namespace

void LevelSelection::ReadRemoteValues(std::vector<int> levelPattern, std::string_view levelSwitch) {
  // The pattern is stored with an empty switch first, so it stays in place should parsing the text
  // throw.
  ReadRemoteValues(std::move(levelPattern), LevelSwitch{});
  _levelSwitch = LevelSwitch::Parse(levelSwitch);
}

void LevelSelection::ReadRemoteValues(std::vector<int> levelPattern, LevelSwitch levelSwitch) {
  _levelPattern = std::move(levelPattern);
  // Three-stage levels the pattern uses up. For the pattern 1, 2, 3, 3, 1 this is 2, so level 5,
  // the first past its end, takes index 5 - 5 + 2 = 2.
  _threeStagesOffset = static_cast<int>(std::count(_levelPattern.begin(), _levelPattern.end(), 3));
  _levelSwitch = std::move(levelSwitch);
}

std::vector<StagePlacement> LevelSelection::LoadLevel(int levelNumber) {
  const int switched = _levelSwitch.Switched(levelNumber);
  // Checked after the switch, because the switched number is the one that indexes the pattern.
  if (switched < 0) throw std::out_of_range(engine::Format("Level {0} plays level {1}, which does not exist", levelNumber, switched));

  std::vector<std::string> stages;
  if (const std::optional<std::string> definition = LoadLevelInternal(switched)) {
    // Qualified because the member of the same name hides the free function that parses a
    // definition.
    for (StageData& stage : tt::LoadLevel(*definition).Stages) stages.push_back(std::move(stage.Name));
  } else {
    stages = GenerateLevel();
  }

  std::vector<StagePlacement> placements;
  for (size_t k = 0; k < stages.size(); ++k)
    placements.push_back({std::move(stages[k]), StageOrigin(k)});
  return placements;
}

std::optional<std::string> LevelSelection::LoadLevelInternal(int levelNumber) const {
  const LevelsConfiguration& levels = LevelsConfiguration::instance();
  const int patternLength = static_cast<int>(_levelPattern.size());
  if (levelNumber < patternLength) {
    const auto position = _levelPattern.begin() + levelNumber;
    const int stageCount = *position;
    // Each list is used in order, so the index is how often the same count came earlier: in 1, 2,
    // 3, 3, 1 level 3 has one 3 before it and takes ThreeStageLevels[1].
    const int index = static_cast<int>(std::count(_levelPattern.begin(), position, stageCount));
    switch (stageCount) {
      case 1:
        return EntryOf(levels.OneStageLevels, index);
      case 2:
        return EntryOf(levels.TwoStageLevels, index);
      case 3:
        engine::log::Info(engine::Format("Three stages Index: {0}", index));
        return EntryOf(levels.ThreeStageLevels, index);
      default:
        return std::nullopt;
    }
  }
  // Past the pattern, the three-stage levels it did not use follow in list order.
  const int index = levelNumber - patternLength + _threeStagesOffset;
  engine::log::Info(engine::Format("Three stages Index: {0}", index));
  return EntryOf(levels.ThreeStageLevels, index);
}

std::vector<std::string> LevelSelection::GenerateLevel() {
  LevelsConfiguration& levels = LevelsConfiguration::instance();
  std::span<std::string> first(levels.StagesToRandomFirst);
  std::span<std::string> rest(levels.StagesToRandom);
  std::vector<std::string> stages;
  stages.push_back(CollectionsExtensions::RandomOtherElement(first, _firstStageRandomIndex));
  // Both later stages are drawn from one list with the same stored index, kept apart from the
  // first stage's.
  stages.push_back(CollectionsExtensions::RandomOtherElement(rest, _stageRandomIndex));
  stages.push_back(CollectionsExtensions::RandomOtherElement(rest, _stageRandomIndex));
  return stages;
}

}  // namespace tt
