#pragma once

namespace tt {

// The sound and the vibration of a soldier or an enemy dying, each rate-limited by its manager.
void PlayUnitDeathFeedback();

}  // namespace tt
