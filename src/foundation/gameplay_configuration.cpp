/*
 * Picks the formation for departing soldiers, and reads and checks the gameplay tuning. The number
 * of soldiers waiting selects a batch, and a counter shared by all callers selects the slot within
 * it. Asking for a delay leaves the counter in place, while asking for an offset advances it, so
 * the two calls for one soldier must come in that order.
 */
#include "foundation/gameplay_configuration.h"

#include "foundation/json_field.h"
#include "platform/core/application.h"
#include "platform/log/log.h"
#include "platform/math/random.h"
#include "platform/services/remote_config_files.h"

namespace tt {

const UnitsBatch& GameplayConfiguration::GetBatchByIndex(int batchIndex) const {
  for (std::size_t i = 0; i < BatchesCount.size() && i < Batches.size(); ++i) {
    // With thresholds 5 and 10, a count of 4 takes the first batch and 5 takes the second. A count
    // of 10 is above neither and falls through to the last batch, which is again the second.
    if (BatchesCount[i] > batchIndex) return Batches[i];
  }
  return Batches.back();
}

std::size_t GameplayConfiguration::CurrentSlot(const UnitsBatch& batch) {
  // The batch can change between calls as the count changes, so the counter is checked against the
  // batch in use now: at 6, a batch of 4 slots starts again at 0.
  if (static_cast<std::size_t>(_sentInBatch) >= batch.Capacity()) _sentInBatch = 0;
  return static_cast<std::size_t>(_sentInBatch);
}

double GameplayConfiguration::GetUnitDelay(const void*, int unitsInside, const engine::Time& clock) {
  const UnitsBatch& batch = GetBatchByIndex(unitsInside);
  const std::size_t slot = CurrentSlot(batch);
  // The result is a moment on the game clock, not a duration: the common delay and the slot's own
  // delay are added to the current time.
  return clock.time() + SendUnitDelay + batch.Delays[slot];
}

glm::vec3 GameplayConfiguration::GetUnitOffset(const void*, int unitsInside) {
  const UnitsBatch& batch = GetBatchByIndex(unitsInside);
  const std::size_t slot = CurrentSlot(batch);
  // Jitter spreads soldiers by up to RandomOffset either way on x and z; height stays exact.
  const float rx = engine::Random::Range(-batch.RandomOffset.x, batch.RandomOffset.x);
  const float rz = engine::Random::Range(-batch.RandomOffset.z, batch.RandomOffset.z);
  // The slot was read above, so this affects only the next soldier, whichever point sends it.
  ++_sentInBatch;
  const glm::vec3 offset = batch.Offsets[slot];
  return {offset.x + rx, offset.y, offset.z + rz};
}

void GameplayConfiguration::ClearAllGameFiles() {
  engine::Application& app = engine::Application::Current();
  app.persistentData().Remove("kzpp");
  engine::remote_config_files::RemoveAll(app.persistentData());
  app.prefs().DeleteAll();
  // Saved after the deletion, so that the emptied preferences are what gets stored.
  app.prefs().Save();
  engine::log::Info("All data cleared!");
}

// Fields read with Or fall back to the defaults of the class; the lists have no fallback here.
GameplayConfiguration GameplayConfiguration::Parse(const JsonField& root) {
  GameplayConfiguration config;
  config.IsProduction = root["IsProduction"].Or(config.IsProduction);
  config.ChangeEnviroAfterLevels = root["ChangeEnviroAfterLevels"].Or(config.ChangeEnviroAfterLevels);
  config.CoinsPerStageWin = root["CoinsPerStageWin"].List<int>();
  config.UnitsNeededToMerge = root["UnitsNeededToMerge"].List<int>();
  config.UnitsPowerLevels = root["UnitsPowerLevels"].List<int>();
  config.SendUnitDelay = root["SendUnitDelay"].Or(config.SendUnitDelay);
  config.YardstickRagdollForces = root["YardstickRagdollForces"].List<float>();
  config.PerfectParticleSpeed = root["PerfectParticleSpeed"].Or(config.PerfectParticleSpeed);
  config.PerfectParticleAcceleration = root["PerfectParticleAcceleration"].Or(config.PerfectParticleAcceleration);

  const JsonField thresholds = root["BatchesCount"];
  config.BatchesCount = thresholds.List<int>();
  const JsonField batches = root["Batches"];
  for (std::size_t i = 0; i < batches.Size(); ++i) config.Batches.push_back(UnitsBatch::Parse(batches[i]));

  // GetBatchByIndex ends with Batches.back(), which needs at least one batch.
  if (config.Batches.empty()) batches.Fail("is empty");
  // Thresholds and batches are paired by position, so their numbers must agree.
  if (config.BatchesCount.size() != config.Batches.size()) {
    thresholds.Fail("has " + Entries(config.BatchesCount.size()) + ", Batches has " + Entries(config.Batches.size()));
  }
  // A threshold not above the one before it would make its batch unreachable.
  for (std::size_t i = 1; i < config.BatchesCount.size(); ++i) {
    if (config.BatchesCount[i] <= config.BatchesCount[i - 1]) {
      thresholds[i].Fail("is " + std::to_string(config.BatchesCount[i]) + ", not above the threshold before it");
    }
  }
  return config;
}

}  // namespace tt
