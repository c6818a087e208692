#pragma once

#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <glm/gtx/string_cast.hpp>
#include <ostream>

#include "platform/core/probe.h"
#include "platform/core/world.h"
#include "platform/tween/tweens.h"

namespace glm {

// Readable values in failure messages.
inline void PrintTo(const vec3& value, std::ostream* out) { *out << to_string(value); }
inline void PrintTo(const quat& value, std::ostream* out) { *out << to_string(value); }

}  // namespace glm

namespace engine::testing {

// A world with one object to move and a float to animate, driven at 60 frames a second.
class TweenTest : public ::testing::Test {
 protected:
  World world;
  Tweens& tweens = world.system<Tweens>();
  GameObject& object = world.CreateGameObject("mover");
  Transform& transform = object.transform();
  float value = 0;

  Tween& AnimateValue(float end, float duration) {
    return tweens.To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
  }
  void Frames(int count) { StepFrames(world, count); }
};

inline void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
  EXPECT_LE(glm::distance(actual, expected), tolerance)
      << glm::to_string(actual) << " vs " << glm::to_string(expected);
}

}  // namespace engine::testing
