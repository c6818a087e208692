#pragma once

#include "foundation/json_field.h"
#include "level/stage_data.h"

namespace tt {

// Checks the stage's three encodings of its graph against each other and its curves against its
// points, and fills ConnectedTo, StartPoint and EndPoint. `root` is the stage file, for messages.
// Path drawing trusts the point lists and walking trusts the curves, so any disagreement would
// only show as a stuck army.
void ResolveStageGraph(StageData& stage, const JsonField& root);

}  // namespace tt
