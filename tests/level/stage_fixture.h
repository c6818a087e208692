#pragma once

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace tt::test {

// A small stage that loads, its starting point and enemy group point on the spots every stage
// shares. Point indices differ from list positions, so a loader that mixes the two up fails; edge 3
// is authored from the enemy group back to its tower.
inline nlohmann::json GoodStage() {
  return nlohmann::json::parse(R"({
    "IsBoss": false,
    "Length": 25,
    "PathPoints": [
      {"Id": "start", "Type": "StartingPoint", "Index": 10, "Position": [0, 0, 0],
       "Connections": [11, 12], "ConnectedTo": ["left", "right"]},
      {"Id": "left", "Type": "Tower", "Index": 11, "Position": [-3, 0, 6],
       "Connections": [10, 13], "ConnectedTo": ["start", "enemies"],
       "Gate": {"Type": ["MultiplyUnits", "AddCoins"], "Multiplier": 2, "CoinsToAdd": 5}},
      {"Id": "right", "Type": "Tower", "Index": 12, "Position": [3, 0, 6],
       "Connections": [10, 13], "ConnectedTo": ["start", "enemies"]},
      {"Id": "enemies", "Type": "EnemyGroupPoint", "Index": 13, "Position": [0, 0, 16],
       "Connections": [11, 12], "ConnectedTo": ["left", "right"],
       "Enemies": [{"PowerLevel": 1, "Position": [0, 0, 0]}]}
    ],
    "Connections": [10, 11, 10, 12, 11, 13, 13, 12],
    "Paths": [
      [[0, 0, 0], [0, 0, 2], [-3, 0, 4], [-3, 0, 6]],
      [[0, 0, 0], [0, 0, 2], [3, 0, 4], [3, 0, 6]],
      [[-3, 0, 6], [-3, 0, 9], [0, 0, 13], [0, 0, 16]],
      [[0, 0, 16], [0, 0, 13], [3, 0, 9], [3, 0, 6]]
    ],
    "Bushes": [{"Edge": 2, "Distance": 1, "DontRandom": true, "Type": ["AddUnits"], "UnitsToAdd": 3}],
    "WalkingEnemies": [{"Path": [[1, 0, 9], [2, 0, 9], [3, 0, 9], [4, 0, 9]], "WaitTime": 1, "Speed": 2, "PowerLevel": 2}]
  })");
}

inline void WriteJson(const std::filesystem::path& path, const nlohmann::json& json) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path) << json.dump(2);
}

}  // namespace tt::test
