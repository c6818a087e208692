#pragma once

#include "foundation/json_field.h"
#include "platform/curves/curve_path.h"
#include "level/stage_data.h"

namespace tt {

int IntAtLeast(const JsonField& field, int minimum);
float FloatAtLeast(const JsonField& field, float minimum);

// A list of Bezier points (anchor, control, control, anchor, ...) baked into a curve.
engine::CurvePath ReadCurve(const JsonField& points);

// "Type" (names of GateType) and the number each named effect needs, from one object.
GateEffect ReadGateEffect(const JsonField& owner);

}  // namespace tt
