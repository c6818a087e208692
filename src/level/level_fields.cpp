#include "level/level_fields.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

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
  if (list.size() < 4 || (list.size() - 1) % 3 != 0) {
    points.Fail("should hold 3n + 1 points for n Bezier segments, holds " + std::to_string(list.size()));
  }
  try {
    return engine::CurvePath(engine::BezierPath{list});
  } catch (const std::invalid_argument& error) {
    points.Fail(error.what());
  }
}

GateEffect ReadGateEffect(const JsonField& owner) {
  const JsonField types = owner["Type"];
  if (types.Size() == 0) types.Fail("should name at least one effect");
  int flags = 0;
  for (std::size_t i = 0; i < types.Size(); ++i) {
    flags |= static_cast<int>(types[i].Enum<GateType>({
        {"AddUnits", GateType::AddUnits},
        {"MultiplyUnits", GateType::MultiplyUnits},
        {"RemoveUnits", GateType::RemoveUnits},
        {"DivideUnits", GateType::DivideUnits},
        {"MergeUnits", GateType::MergeUnits},
        {"AddCoins", GateType::AddCoins},
        {"RemoveCoins", GateType::RemoveCoins},
        {"Boost", GateType::Boost},
    }));
  }
  GateEffect effect;
  effect.Type = static_cast<GateType>(flags);
  // A multiplier of 1 or a divider of 1 would show a gate that does nothing.
  if (HasFlag(effect.Type, GateType::AddUnits)) {
    effect.UnitsToAdd = IntAtLeast(owner["UnitsToAdd"], 1);
    effect.AddUnitType = owner["AddUnitType"].Present() ? IntAtLeast(owner["AddUnitType"], 0) : 0;
  }
  if (HasFlag(effect.Type, GateType::MultiplyUnits)) effect.Multiplier = IntAtLeast(owner["Multiplier"], 2);
  if (HasFlag(effect.Type, GateType::RemoveUnits)) effect.UnitsToRemove = IntAtLeast(owner["UnitsToRemove"], 1);
  if (HasFlag(effect.Type, GateType::DivideUnits)) effect.Divider = IntAtLeast(owner["Divider"], 2);
  if (HasFlag(effect.Type, GateType::AddCoins)) effect.CoinsToAdd = IntAtLeast(owner["CoinsToAdd"], 1);
  return effect;
}

}  // namespace tt
