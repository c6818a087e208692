#pragma once

#include <filesystem>
#include <string>

#include <glm/vec3.hpp>

#include "foundation/json_field.h"
#include "platform/curves/curve_path.h"
#include "level/stage_data.h"

namespace tt {

// Authored positions closer than this (world units) count as the same spot.
constexpr float kSameSpotTolerance = 1e-3f;

// The JSON object of a whole file; fails "<file>: not found" when there is none.
JsonField ParseFile(const std::filesystem::path& path);

// "(x, y, z)" for messages.
std::string Describe(glm::vec3 point);

// Fails `field` with `problem` unless `position` lies within kSameSpotTolerance of `spot`.
void RequireSameSpot(const JsonField& field, glm::vec3 position, glm::vec3 spot, const std::string& problem);

int IntAtLeast(const JsonField& field, int minimum);
float FloatAtLeast(const JsonField& field, float minimum);

// A list of Bezier points (anchor, control, control, anchor, ...) baked into a curve.
engine::CurvePath ReadCurve(const JsonField& points);

// "Type" (names of GateType) and the number each named effect needs, from one object.
GateEffect ReadGateEffect(const JsonField& owner);

}  // namespace tt
