#pragma once

#include <optional>
#include <utility>

#include "foundation/gate_type.h"

namespace tt {

// What a bush does, as the remote configuration describes it.
struct BushParameters {
  // AddUnits or MultiplyUnits; empty when the remote text names neither.
  std::optional<GateType> Type;
  int Number = 0;
  std::pair<int, int> Range{0, 0};

  bool operator==(const BushParameters&) const = default;
};

}  // namespace tt
