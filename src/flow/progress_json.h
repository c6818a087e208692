#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "flow/player_progress.h"

namespace tt {

// The save file's JSON, before Base64: one compact object whose members are the fields of
// PlayerProgress in declaration order, appQuitDateTime left out.
std::string ProgressToJson(const PlayerProgress& progress);

// Why a text is not a progress record.
class ProgressFormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Members are matched by name: absent ones keep their defaults, unknown ones are ignored. Throws
// ProgressFormatError for text that is not a JSON object, a member of the wrong type or out of
// range, or an empty itemsData. appQuitDateTime stays at its default; FillData derives it.
PlayerProgress ProgressFromJson(std::string_view json);

}  // namespace tt
