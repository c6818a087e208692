#pragma once

namespace engine {
class Transform;
class World;
}  // namespace engine

namespace tt {

class RateMe;

// The rate-us prompt over the whole of `parent`, hidden until offered: a row of five stars,
// rate, later and close, and the thank-you with its heart.
RateMe& BuildRateUsWindow(engine::World& world, engine::Transform& parent);

}  // namespace tt
