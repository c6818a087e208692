#pragma once

#include <string>
#include <unordered_map>

#include "platform/core/prefab.h"

namespace tt {

// The look of every shop skin, by its template name.
std::unordered_map<std::string, engine::Prefab> SkinTemplates();

}  // namespace tt
