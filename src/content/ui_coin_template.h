#pragma once

#include "platform/core/prefab.h"

namespace tt {

// The gold coin that flies across the screens when coins are won or spent: an interface image
// about a thumbnail across, which takes no taps and removes itself once the longest flight of
// any screen is over. Named by the assets tuning.
engine::Prefab UICoinTemplate();

}  // namespace tt
