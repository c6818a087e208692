#pragma once

#include <glm/vec3.hpp>

namespace tt {

// `count` flying coins on the HUD, spread over a flat disc of `radius` world units around a
// scene point; nothing without a HUD. Decoration: they credit nothing, and they take no random
// numbers, so the game's random stream, and with it a seed's whole play, does not depend on them.
void PopCoinsAround(glm::vec3 center, int count, float radius);

// One flying coin for every 5 coins of a payment, around the point that paid them.
void PopCoinsForPayment(glm::vec3 center, int coins);

}  // namespace tt
