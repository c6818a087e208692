#pragma once

#include "platform/core/component.h"
#include "platform/core/poolable.h"

namespace tt {

// Marks the root of a skin template: skins come from pools and keep no state of their own.
class Skin final : public engine::Component, public engine::Poolable {};

}  // namespace tt
