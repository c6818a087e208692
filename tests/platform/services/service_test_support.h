#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

// The records of a JSON-lines file, in order and with their fields in order; none when it does
// not exist.
inline std::vector<nlohmann::ordered_json> ReadRecords(const std::filesystem::path& file) {
  std::vector<nlohmann::ordered_json> records;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) records.push_back(nlohmann::ordered_json::parse(line));
  return records;
}

// A version-4 UUID in lower case.
inline constexpr const char* kUuidPattern = "[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}";

inline std::int64_t UnixMillisecondsNow() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

// Makes the data folder unwritable even for root: its path now names a plain file.
inline void ReplaceWithAFile(const std::filesystem::path& folder) {
  std::filesystem::remove_all(folder);
  std::ofstream(folder) << "in the way";
}

}  // namespace engine
