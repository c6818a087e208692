#pragma once

namespace tt {

// What a gate or a bush does to the soldiers passing it; one gate may combine several.
enum class GateType : int {
  AddUnits = 2,
  MultiplyUnits = 4,
  RemoveUnits = 8,
  DivideUnits = 16,
  MergeUnits = 32,
  AddCoins = 64,
  RemoveCoins = 128,
  Boost = 256,
};

constexpr GateType operator|(GateType a, GateType b) {
  return static_cast<GateType>(static_cast<int>(a) | static_cast<int>(b));
}

constexpr bool HasFlag(GateType set, GateType flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) != 0;
}

}  // namespace tt
