/*
 * Reads and checks values from the level files, so that bad data fails with a message tied to the
 * field that holds it. The helpers range from single bounded numbers to a whole curve or gate
 * effect, and ReadGateEffect takes its names, number fields and minimums from kGateEffectKinds.
 */
#include "level/level_fields.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "level/gate_rules.h"
#include "platform/storage/whole_file.h"

namespace tt {

JsonField ParseFile(const std::filesystem::path& path) {
  const std::optional<std::string> text = engine::whole_file::Read(path);
  if (!text) throw std::runtime_error(path.string() + ": not found");
  return JsonField::Parse(*text, path.string());
}

std::string Describe(glm::vec3 point) {
  return "(" + std::to_string(point.x) + ", " + std::to_string(point.y) + ", " + std::to_string(point.z) + ")";
}

void RequireSameSpot(const JsonField& field, glm::vec3 position, glm::vec3 spot, const std::string& problem) {
  if (glm::distance(position, spot) > kSameSpotTolerance) field.Fail(problem);
}

int IntAtLeast(const JsonField& field, int minimum) {
  const int value = field.As<int>();
  if (value < minimum) field.Fail("should be at least " + std::to_string(minimum));
  return value;
}

float FloatAtLeast(const JsonField& field, float minimum) {
  const float value = field.As<float>();
  if (value < minimum) field.Fail("should be at least " + std::to_string(minimum));
  return value;
}

engine::CurvePath ReadCurve(const JsonField& points) {
  const std::vector<glm::vec3> list = points.List<glm::vec3>();
  // 4, 7 or 10 points make 1, 2 or 3 segments. The size test is needed too, since a single point
  // would pass the remainder test: 0 % 3 is 0.
  if (list.size() < 4 || (list.size() - 1) % 3 != 0) {
    points.Fail("should hold 3n + 1 points for n Bezier segments, holds " + std::to_string(list.size()));
  }
  try {
    // A curve rejected with std::invalid_argument is reported against this field, so the message
    // says where the points came from.
    return engine::CurvePath(engine::BezierPath{list});
  } catch (const std::invalid_argument& error) {
    points.Fail(error.what());
  }
}

GateEffect ReadGateEffect(const JsonField& owner) {
  static constexpr auto kNames = GateEffectNames();
  const JsonField types = owner["Type"];
  if (types.Size() == 0) types.Fail("should name at least one effect");
  int flags = 0;
  // The flags are joined by OR, so naming an effect twice changes nothing.
  for (std::size_t i = 0; i < types.Size(); ++i)
    flags |= static_cast<int>(types[i].Enum<GateType>(kNames));
  GateEffect effect;
  effect.Type = static_cast<GateType>(flags);
  // Numbers of effects that are not named stay unread, at their defaults.
  for (const GateEffectKind& kind : kGateEffectKinds)
    if (HasFlag(effect.Type, kind.Flag) && kind.Number) effect.*kind.Number = IntAtLeast(owner[kind.NumberName], kind.Minimum);
  // The level of the added soldiers is the one number an effect may leave out.
  if (HasFlag(effect.Type, GateType::AddUnits) && owner["AddUnitType"].Present()) effect.AddUnitType = IntAtLeast(owner["AddUnitType"], 0);
  return effect;
}

}  // namespace tt
