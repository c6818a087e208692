#pragma once

#include <glm/vec2.hpp>

#include "platform/core/prefab.h"
#include "platform/ui/rect_transform.h"
#include "presentation/rate_limited_sound.h"

namespace tt {

// However many coins are paid: a remote value can make a payout huge, and every flying coin is
// an object on the screen.
inline constexpr int kMostFlyingCoins = 30;
// One flying coin per this many coins paid.
inline constexpr int kCoinsPerFlyingCoin = 20;
// Canvas units: how far around their start the coins of one payout are scattered.
inline constexpr float kFlyingCoinSpread = 200;
// Seconds of game time: each coin's rise before its flight of the coin flight time.
inline constexpr float kFlyingCoinRiseSeconds = 0.3f;
// Seconds of game time after the flight time when a payout is credited: 0.1 s before its coins
// land, so the counter they fly to already shows the new balance.
inline constexpr float kCreditAfterFlight = 0.2f;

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
