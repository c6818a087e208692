#pragma once

#include <glm/vec2.hpp>

#include "platform/core/prefab.h"
#include "platform/ui/rect_transform.h"
#include "presentation/rate_limited_sound.h"

namespace tt {

// However many coins are paid: a remote value can make a payout huge, and every flying coin is
// an object on the screen.
inline constexpr int kMostFlyingCoins = 30;

// Where coins of a screen land: 150 canvas units in from the holder's top-right corner, in the
// holder's units from its middle.
glm::vec2 CoinLandingPosition(const engine::RectTransform& holder);

// The middle of `element` in the holder's units from its middle; zero when either is not laid out.
glm::vec2 PositionInHolder(const engine::RectTransform& element, const engine::RectTransform& holder);

// One coin from `coinTemplate` under `holder` at `from`: it rises a little, then flies to the
// landing position over the coin flight time, and on landing refreshes the currency displays
// without crediting anything. The sounds belong to the calling screen and must outlive the holder.
void FlyCoin(const engine::Prefab& coinTemplate, engine::RectTransform& holder, glm::vec2 from, RateLimitedSound& riseSound,
             RateLimitedSound& flySound);

}  // namespace tt
