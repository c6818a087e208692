/*
 * Reads a marching pattern from JSON and checks that its lists fit together.
 */
#include "foundation/units_batch.h"

#include "foundation/json_field.h"

namespace tt {

UnitsBatch UnitsBatch::Parse(const JsonField& field) {
  UnitsBatch batch;
  batch.Delays = field["Delays"].List<float>();
  batch.Offsets = field["Offsets"].List<glm::vec3>();
  batch.RandomOffset = field["RandomOffset"].As<glm::vec3>();
  if (batch.Delays.empty()) field["Delays"].Fail("is empty");
  // Surplus offsets are accepted: 3 delays with 5 offsets give a capacity of 3, but 3 delays with
  // 2 offsets fail.
  if (batch.Offsets.size() < batch.Delays.size()) {
    field["Offsets"].Fail("has " + Entries(batch.Offsets.size()) + ", Delays has " + Entries(batch.Delays.size()));
  }
  return batch;
}

}  // namespace tt
