/*
 * Checks the colour a gradient gives at a time, from a table of key lists with expected results.
 * Between two keys the colour is blended linearly in all four channels, and outside them the
 * nearest key holds. Each row builds a fresh gradient and evaluates it once.
 */
#include <gtest/gtest.h>

#include <glm/gtx/string_cast.hpp>
#include <string>
#include <vector>

#include "platform/render/color_gradient.h"

namespace engine {
namespace {

constexpr glm::vec4 kRed{1, 0, 0, 1};
// Half transparent, so a blend that ignored alpha would show: a quarter of the way from red, alpha
// is 1 - 0.25 * 0.5 = 0.875.
constexpr glm::vec4 kBlue{0, 0, 1, 0.5f};
constexpr glm::vec4 kWhite{1};

TEST(ColorGradient, EvaluatesBetweenAndBeyondItsKeys) {
  struct Case {
    std::string what;
    std::vector<GradientKey> keys;
    float time;
    glm::vec4 expected;
  };
  // Where two keys share a time, the later one in the list wins at exactly that time, and the
  // earlier one ends the stretch before it.
  const Case cases[] = {
      {"no keys is white", {}, 0.3f, kWhite},
      {"one key holds everywhere", {{0.5f, kRed}}, 0.9f, kRed},
      {"start", {{0, kRed}, {1, kBlue}}, 0, kRed},
      {"end", {{0, kRed}, {1, kBlue}}, 1, kBlue},
      {"linear between keys, alpha too", {{0, kRed}, {1, kBlue}}, 0.25f, {0.75f, 0, 0.25f, 0.875f}},
      {"held before the first key", {{0.4f, kRed}, {0.8f, kBlue}}, 0.1f, kRed},
      {"held after the last key", {{0.4f, kRed}, {0.8f, kBlue}}, 0.95f, kBlue},
      {"past the ends", {{0, kRed}, {1, kBlue}}, 7, kBlue},
      {"middle key of three", {{0, kRed}, {0.5f, kWhite}, {1, kBlue}}, 0.75f, glm::mix(kWhite, kBlue, 0.5f)},
      {"keys given out of order", {{1, kBlue}, {0, kRed}}, 0.5f, glm::mix(kRed, kBlue, 0.5f)},
      {"two keys at one time step sharply", {{0, kRed}, {0.5f, kRed}, {0.5f, kBlue}, {1, kBlue}}, 0.5f, kBlue},
      {"just before a step", {{0, kRed}, {0.5f, kRed}, {0.5f, kBlue}, {1, kBlue}}, 0.49f, kRed},
  };
  for (const Case& c : cases) {
    const glm::vec4 actual = ColorGradient(c.keys).Evaluate(c.time);
    EXPECT_LE(glm::distance(actual, c.expected), 1e-5f)
        << c.what << ": " << glm::to_string(actual) << " vs " << glm::to_string(c.expected);
  }
}

}  // namespace
}  // namespace engine
