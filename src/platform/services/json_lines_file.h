#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/storage/data_folder.h"

namespace engine {

// A record file in the data folder with one JSON object per line, only ever appended to. The
// local stand-in for what a service would send to its servers.
class JsonLinesFile {
 public:
  JsonLinesFile(DataFolder folder, std::string name);

  // Adds "time" (Unix time in milliseconds) in front of the record's own fields. A record that
  // cannot be written is logged as a warning: a lost record must not stop the game. Each line is
  // one write of an O_APPEND file, so lines from several threads never interleave.
  void Append(const nlohmann::ordered_json& record) const;

 private:
  DataFolder folder_;
  std::string name_;
};

}  // namespace engine
