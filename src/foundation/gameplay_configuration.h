#pragma once

#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "foundation/configuration.h"
#include "foundation/units_batch.h"
#include "platform/core/time.h"

namespace tt {

// The tuning of play: economy, unit strength and how soldiers leave the path points.
class GameplayConfiguration : public TuningAsset<GameplayConfiguration> {
 public:
  static constexpr std::string_view kFileName = "GameplayConfiguration.json";

  bool IsProduction = false;
  int ChangeEnviroAfterLevels = 0;
  std::vector<int> CoinsPerStageWin;
  std::vector<int> UnitsNeededToMerge;
  std::vector<int> UnitsPowerLevels;
  float SendUnitDelay = 0.5f;
  std::vector<float> YardstickRagdollForces;
  float PerfectParticleSpeed = 0;
  float PerfectParticleAcceleration = 0;
  // Ascending thresholds on the soldiers waiting in a point, one per entry of Batches.
  std::vector<int> BatchesCount;
  std::vector<UnitsBatch> Batches;

  // The power a soldier of this level comes with; throws std::out_of_range for a level without one.
  int PowerOfLevel(int level) const { return UnitsPowerLevels.at(static_cast<std::size_t>(level)); }

  // The pattern of the first threshold above batchIndex, or the last pattern when none is.
  // Batches must not be empty.
  const UnitsBatch& GetBatchByIndex(int batchIndex) const;

  // Departure timing for a point holding `unitsInside` soldiers. `unit` is the soldier being
  // sent: the timing does not depend on it, but a point hands over whatever it sends, of any
  // type. Ask for a soldier's delay before its offset, as only the offset moves the formation
  // on to its next slot.

  // The game time at which the next soldier may leave. Kept in double, as the clock is: a float
  // rounds an absolute time to the frame before or after depending on how long the game has run.
  double GetUnitDelay(const void* unit, int unitsInside, const engine::Time& clock);
  // The soldier's place in the formation, with its jitter.
  glm::vec3 GetUnitOffset(const void* unit, int unitsInside);

  // Development aid: forgets the save file, the stored remote values and every stored preference.
  static void ClearAllGameFiles();

  static GameplayConfiguration Parse(const JsonField& root);

 private:
  // The slot of `batch` to use now, restarting the formation when it ran past its end.
  std::size_t CurrentSlot(const UnitsBatch& batch);

  // One formation for the whole game, so points sending in the same frames interleave.
  // Starts at 0 on every load and is never saved.
  int _sentInBatch = 0;
};

}  // namespace tt
