#pragma once

#include <string>
#include <string_view>

#include "platform/storage/data_folder.h"

namespace engine {

// A random version-4 UUID ("1b4e28ba-2fa1-4d2b-a83f-6c1e1e5b0a1f"), lower case.
std::string RandomUuid();

// The anonymous id kept in the file `name` of the data folder: the one stored there, or a new
// RandomUuid written there when the file is missing or holds anything else. Throws
// std::runtime_error naming the file when it cannot be read or written.
std::string StoredId(const DataFolder& folder, std::string_view name);

}  // namespace engine
